/*
 * Fills the global type registry with the ad enums and components, so that scene data can name
 * them. The enum tables are built first as pairs of name and code, and each is registered twice,
 * once for banners and once for native ads. The components follow under their class names.
 */
#include "game/ads/registerAdTypes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/NativeAdClickHandler.h"
#include "game/ads/OrvikNativeBannerEnableDisable.h"
#include "game/ads/ShowReward.h"
#include "game/ads/TW_AdsManager.h"

namespace game {

void registerAdTypes() {
    auto& registry = engine::TypeRegistry::global();
    // The ad service's position and maximum-size codes; native ads share them with banners.
    const std::vector<std::pair<std::string, int>> positions{
        {"TopLeft", 0},    {"TopCenter", 1},    {"TopRight", 2},   {"Centered", 3},
        {"BottomLeft", 4}, {"BottomCenter", 5}, {"BottomRight", 6}};
    // Written out by hand, so a value added to or changed in BannerSize has to be repeated here.
    const std::vector<std::pair<std::string, int>> sizes{
        {"Width300Height50", 0},    {"Width300Height250", 1},     {"Width320Height50", 2},
        {"Width336Height280", 3},   {"Width468Height60", 4},      {"Width728Height90", 5},
        {"Width970Height90", 6},    {"Width970Height250", 7},     {"ScreenWidthHeight50", 8},
        {"ScreenWidthHeight90", 9}, {"ScreenWidthHeight250", 10}, {"ScreenWidthHeight280", 11}};
    registry.addEnum<BannerPosition>("BannerPosition", positions);
    // NativePosition is an alias of BannerPosition, so only the name string separates this
    // registration from the one above.
    registry.addEnum<NativePosition>("NativePosition", positions);
    registry.addEnum<BannerSize>("BannerSize", sizes);
    registry.addEnum<NativeSize>("NativeSize", sizes);
    registry.add<AdManager>("AdManager");
    registry.add<TW_AdsManager>("TW_AdsManager");
    registry.add<OrvikNativeBannerEnableDisable>("OrvikNativeBannerEnableDisable");
    registry.add<ShowReward>("ShowReward");
    registry.add<NativeAdClickHandler>("NativeAdClickHandler");
}

}  // namespace game
