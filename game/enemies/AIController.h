#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/AIState.h"
#include "game/enemies/FlightSystem.h"

namespace game {

/// The enemy jet's pilot: patrols, locks on, attacks, breaks off and climbs out of danger.
class AIController : public engine::Component {
  public:
    /// One-shot request that toggles between Patrol and Attacking.
    bool attakingflag = false;
    /// Current target; the player on lock-on.
    engine::Ref<engine::GameObject> Target;
    /// Seconds after start before a lock-on is possible.
    float TimeToLock = 0;
    /// Least dot product of forward and target direction for firing.
    float AttackDirection = 0.5f;
    /// Lock-on range.
    float DistanceLock = std::numeric_limits<float>::max();
    /// Firing range.
    float DistanceAttack = 300;
    /// Range that ends the Idle state.
    float FlyDistance = 10000;
    /// Current state.
    AIState AIstate = AIState::Patrol;
    /// Index of the weapon launched when firing.
    int WeaponSelected = 0;
    /// A shot is fired when a random integer 0..99 exceeds it.
    int AttackRate = 80;
    /// Stored with the scene, no behaviour.
    std::vector<std::string> TargetTag;
    /// Stored with the scene, no behaviour.
    engine::Ref<engine::GameObject> CenterOfBattle;
    /// Written by the pilot, read by nothing.
    bool Gunfirfalg = false;
    /// Written by the pilot, read by nothing.
    bool timefalg = false;

  private:
    float timestatetemp = 0;
    float timetolockcount = 0;
    engine::Ref<FlightSystem> flight;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Transform> myTransform;
    bool Urofalg = false;
    float SangValuex = 0;
    float SangValuey = 0;
    float SangValuez = 0;
    bool Sang360 = false;
    engine::Vec3 directionTurn{0};
    TargetBehavior targetHavior = TargetBehavior::Static;
    engine::Vec3 targetpositionTemp{0};
    float dot = 0;

  public:
    /// Caches the flight model, the player and the start time.
    void Start() override;
    /// Wakes the flight model, probes ahead and runs the current state.
    void Update() override;

    /// Attack step against a world position (always true).
    bool shootTarget(const engine::Vec3& position);
    /// Starts a break-off turn.
    void turnPosition();
    /// Classifies how the target moved since the last frame.
    void TargetBehaviorCal();
    /// The last classification of the target's motion.
    TargetBehavior targetBehavior() const { return targetHavior; }
    /// The random break-off offset.
    engine::Vec3 turnDirection() const { return directionTurn; }

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<AIController>& t);

  private:
    void probeAhead();
    void startClimbOut();
    void patrol();
    void attacking();
    void turning();
    void flyUp();
};

}  // namespace game
