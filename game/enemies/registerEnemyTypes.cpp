/*
 * Fills the engine's global type registry with the enemy components, the enums that belong to
 * them, and the radar, camera and indicator types. Each class is paired with the string that names
 * it, and each enum also gets a table from value names to integers. The single function keeps no
 * state of its own, so its whole effect is on the registry. It has to run before anything looks up
 * one of these names.
 */
#include "game/enemies/registerEnemyTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AntiAirGunControl.h"
#include "game/enemies/AntiAirGunDestroyer.h"
#include "game/enemies/CameraSmoothFollow.h"
#include "game/enemies/DronePropellerRotate.h"
#include "game/enemies/FlightOnDead.h"
#include "game/enemies/FlightOnHit.h"
#include "game/enemies/FlightSystem.h"
#include "game/enemies/FollowTargetPatrol.h"
#include "game/enemies/GamePlayManager.h"
#include "game/enemies/HelicopterBehaviour.h"
#include "game/enemies/HelicopterBehaviourF.h"
#include "game/enemies/Indicator.h"
#include "game/enemies/LeaveEnemy.h"
#include "game/enemies/ManageHealth.h"
#include "game/enemies/PatrolMoveController.h"
#include "game/enemies/PatrolPoint.h"
#include "game/enemies/PatrolRoute.h"
#include "game/enemies/RadarSystem.h"
#include "game/enemies/RotateTurret.h"
#include "game/enemies/SetFlyF16_Carrier.h"
#include "game/enemies/SetFlyFlag.h"
#include "game/enemies/ShipDestroyer.h"
#include "game/enemies/ShootBullet.h"
#include "game/enemies/ShootGuideMissile.h"
#include "game/enemies/SoldierBehaviour.h"
#include "game/enemies/SoldierDestroyer.h"
#include "game/enemies/TruckBehaviours.h"
#include "game/enemies/TruckDestroyer.h"
#include "game/enemies/enemyHealthBar.h"
#include "game/enemies/waterparticletime.h"
#include "game/enemies/wwenemydead.h"

namespace game {

// A new component needs both its header above and an add line here. The string is typed separately
// from the template argument, so renaming a class does not rename its entry.
void registerEnemyTypes() {
    auto& registry = engine::TypeRegistry::global();
    // The pairs are written out by hand: a value added, removed or renumbered in the enum's own
    // header has to be changed here as well.
    registry.addEnum<AlignmentRadar>("AlignmentRadar", {{"None", 0},
                                                        {"LeftTop", 1},
                                                        {"RightTop", 2},
                                                        {"LeftBot", 3},
                                                        {"RightBot", 4},
                                                        {"MiddleTop", 5},
                                                        {"MiddleBot", 6}});
    registry.add<RadarSystem>("RadarSystem");
    registry.add<enemyHealthBar>("enemyHealthBar");
    registry.add<CameraSmoothFollow>("CameraSmoothFollow");
    registry.add<Indicator>("Indicator");
    // The string keeps the spelling of the C++ type, so data that names this enum must use the
    // same letters.
    registry.addEnum<SoliderState>("SoliderState", {{"IDLE", 0}, {"MOVE", 1}, {"SHOOT", 2}});
    registry.addEnum<HeliState>("HeliState",
                                {{"Attack", 0}, {"Idle", 1}, {"Turn", 2}, {"Avoid", 3}});
    // In this enum and in UpState 0 is Normal, so a zero value means no deflection in either of
    // them.
    registry.addEnum<RightState>("RightState", {{"Normal", 0}, {"Right", 1}, {"Left", 2}});
    registry.addEnum<UpState>("UpState", {{"Normal", 0}, {"Up", 1}, {"Down", 2}});
    // Numbers have meaning only together with their enum: 3 is TurnPosition here but Avoid in
    // HeliState, and Idle is 0 here but 1 there.
    registry.addEnum<AIState>(
        "AIState",
        {{"Idle", 0}, {"Patrol", 1}, {"Attacking", 2}, {"TurnPosition", 3}, {"FlyUP", 4}});
    registry.addEnum<TargetBehavior>("TargetBehavior",
                                     {{"Static", 0}, {"Moving", 1}, {"Flying", 2}});

    registry.add<PatrolPoint>("PatrolPoint");
    registry.add<PatrolRoute>("PatrolRoute");
    registry.add<PatrolMoveController>("PatrolMoveController");
    registry.add<FollowTargetPatrol>("FollowTargetPatrol");
    registry.add<TruckBehaviours>("TruckBehaviours");
    registry.add<SoldierBehaviour>("SoldierBehaviour");
    registry.add<RotateTurret>("RotateTurret");
    registry.add<AntiAirGunControl>("AntiAirGunControl");
    registry.add<ShootBullet>("ShootBullet");
    registry.add<ShootGuideMissile>("ShootGuideMissile");
    registry.add<DronePropellerRotate>("DronePropellerRotate");
    registry.add<waterparticletime>("waterparticletime");
    registry.add<ShipDestroyer>("ShipDestroyer");
    registry.add<TruckDestroyer>("TruckDestroyer");
    registry.add<AntiAirGunDestroyer>("AntiAirGunDestroyer");
    registry.add<SoldierDestroyer>("SoldierDestroyer");
    registry.add<ManageHealth>("ManageHealth");
    registry.add<GamePlayManager>("GamePlayManager");
    registry.add<LeaveEnemy>("LeaveEnemy");
    registry.add<wwenemydead>("wwenemydead");
    // This name and the next differ only by the final F, yet they stand for two separate classes.
    registry.add<HelicopterBehaviour>("HelicopterBehaviour");
    registry.add<HelicopterBehaviourF>("HelicopterBehaviourF");
    registry.add<FlightSystem>("FlightSystem");
    registry.add<AIController>("AIController");
    registry.add<FlightOnHit>("FlightOnHit");
    registry.add<FlightOnDead>("FlightOnDead");
    registry.add<SetFlyFlag>("SetFlyFlag");
    registry.add<SetFlyF16_Carrier>("SetFlyF16_Carrier");
}

}  // namespace game
