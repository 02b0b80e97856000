#include "engine/core/TypeRegistry.h"
#include "game/enemies/CameraSmoothFollow.h"
#include "game/enemies/Indicator.h"
#include "game/enemies/RadarSystem.h"
#include "game/enemies/enemyHealthBar.h"
#include "game/player/HittedGUI.h"
#include "game/player/LeaveBullets.h"
#include "game/player/LeavesBullets2.h"
#include "game/player/PlayerControl.h"
#include "game/register.h"
#include "game/state/Countdownmissile.h"
#include "game/state/GlobalEngine.h"
#include "game/state/GlobalGameState.h"
#include "game/weapons/WeaponBase.h"

namespace game {

void registerStateTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::global();
    registry.addEnum<AlignmentRadar>("AlignmentRadar", {{"None", 0},
                                                        {"LeftTop", 1},
                                                        {"RightTop", 2},
                                                        {"LeftBot", 3},
                                                        {"RightBot", 4},
                                                        {"MiddleTop", 5},
                                                        {"MiddleBot", 6}});
    registry.add<GlobalEngine>("GlobalEngine");
    registry.add<GlobalGameState>("GlobalGameState");
    registry.add<Countdownmissile>("Countdownmissile");
    registry.add<PlayerControl>("PlayerControl");
    registry.add<LeaveBullets>("LeaveBullets");
    registry.add<LeavesBullets2>("LeavesBullets2");
    registry.add<HittedGUI>("HittedGUI");
    registry.add<WeaponBase>("WeaponBase");
    registry.add<RadarSystem>("RadarSystem");
    registry.add<enemyHealthBar>("enemyHealthBar");
    registry.add<CameraSmoothFollow>("CameraSmoothFollow");
    registry.add<Indicator>("Indicator");
}

}  // namespace game
