#include "engine/core/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/NativeAdClickHandler.h"
#include "game/ads/OrvikNativeBannerEnableDisable.h"
#include "game/ads/ShowReward.h"
#include "game/ads/TW_AdsManager.h"
#include "game/frontend/AllGUI.h"
#include "game/frontend/GuiScale.h"
#include "game/frontend/LevelButtonClicker.h"
#include "game/frontend/LoadMainMenu.h"
#include "game/frontend/LoadScene.h"
#include "game/frontend/exitMission.h"
#include "game/frontend/level_lock_unlock.h"
#include "game/frontend/pause.h"
#include "game/frontend/soundsystem.h"
#include "game/register.h"

namespace game {

void registerFrontendTypes() {
    auto& registry = engine::TypeRegistry::global();
    registry.addEnum<AllGUI::GameState>("GameState", {{"MainMenu", 0},
                                                      {"Exit", 1},
                                                      {"LevelSelect", 2},
                                                      {"InGame", 3},
                                                      {"Pause", 4},
                                                      {"Fail", 5},
                                                      {"Complete", 6},
                                                      {"SequenceScreen", 7},
                                                      {"MissionBriefing", 8},
                                                      {"PreState", 9}});
    // The ad service's position and maximum-size codes; native ads share them with banners.
    const std::vector<std::pair<std::string, int>> positions{
        {"TopLeft", 0},    {"TopCenter", 1},    {"TopRight", 2},   {"Centered", 3},
        {"BottomLeft", 4}, {"BottomCenter", 5}, {"BottomRight", 6}};
    const std::vector<std::pair<std::string, int>> sizes{
        {"Width300Height50", 0},    {"Width300Height250", 1},     {"Width320Height50", 2},
        {"Width336Height280", 3},   {"Width468Height60", 4},      {"Width728Height90", 5},
        {"Width970Height90", 6},    {"Width970Height250", 7},     {"ScreenWidthHeight50", 8},
        {"ScreenWidthHeight90", 9}, {"ScreenWidthHeight250", 10}, {"ScreenWidthHeight280", 11}};
    registry.addEnum<BannerPosition>("BannerPosition", positions);
    registry.addEnum<NativePosition>("NativePosition", positions);
    registry.addEnum<BannerSize>("BannerSize", sizes);
    registry.addEnum<NativeSize>("NativeSize", sizes);
    registry.add<AllGUI>("AllGUI");
    registry.add<LoadScene>("LoadScene");
    registry.add<level_lock_unlock>("level_lock_unlock");
    registry.add<LevelButtonClicker>("LevelButtonClicker");
    registry.add<LoadMainMenu>("LoadMainMenu");
    registry.add<exitMission>("exitMission");
    registry.add<pause>("pause");
    registry.add<GuiScale>("GuiScale");
    registry.add<soundsystem>("soundsystem");
    registry.add<AdManager>("AdManager");
    registry.add<TW_AdsManager>("TW_AdsManager");
    registry.add<OrvikNativeBannerEnableDisable>("OrvikNativeBannerEnableDisable");
    registry.add<ShowReward>("ShowReward");
    registry.add<NativeAdClickHandler>("NativeAdClickHandler");
}

}  // namespace game
