#include "engine/core/TypeRegistry.h"
#include "game/ads/NativeAdClickHandler.h"
#include "game/ads/ShowReward.h"
#include "game/frontend/GuiScale.h"
#include "game/frontend/LoadMainMenu.h"
#include "game/frontend/LoadScene.h"
#include "game/frontend/exitMission.h"
#include "game/frontend/level_lock_unlock.h"
#include "game/frontend/pause.h"
#include "game/register.h"

namespace game {

void registerFrontendTypes() {
    auto& registry = engine::TypeRegistry::global();
    registry.add<LoadScene>("LoadScene");
    registry.add<level_lock_unlock>("level_lock_unlock");
    registry.add<LoadMainMenu>("LoadMainMenu");
    registry.add<exitMission>("exitMission");
    registry.add<pause>("pause");
    registry.add<GuiScale>("GuiScale");
    registry.add<ShowReward>("ShowReward");
    registry.add<NativeAdClickHandler>("NativeAdClickHandler");
}

}  // namespace game
