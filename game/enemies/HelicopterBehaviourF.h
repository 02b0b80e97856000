#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "game/enemies/HeliState.h"
#include "game/enemies/ShootGuideMissile.h"

namespace game {

/// The enemy helicopter's combat machine: attack head-on, fly on, turn back, avoid obstacles,
/// keep out of the player's altitude band.
class HelicopterBehaviourF : public engine::Component {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> Target;
    /// Forward speed in every state.
    float moveSpeed = 10;
    /// Turn rate factor while attacking.
    float angularSpeed = 0.3f;

  private:
    engine::Vec3 deltaPos{0};
    engine::Vec3 deltaPos1{0};
    float distY = 0;
    float angle = 0;

  public:
    /// How long Avoid lasts after its last obstacle contact.
    float turnTime = 4;

  private:
    float initTurnTime = 0;

  public:
    /// How long Idle lasts.
    float idleTime = 10;

  private:
    float initIdleTime = 0;

  public:
    /// Vertical speed of the altitude-band adjustment.
    float UDSpeed = 3;

  private:
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<ShootGuideMissile> sgm;

  public:
    /// Current state; the scene may set the initial one.
    HeliState heliState = HeliState::Attack;

  private:
    engine::RaycastHit hit;
    engine::RaycastHit hit1;

  public:
    /// Stored with the scene, no behaviour.
    bool avoidFlag = false;
    /// Stored with the scene, no behaviour.
    float upTime = 5;
    /// Stored with the scene, no behaviour.
    RightState rState = RightState::Normal;
    /// Stored with the scene, no behaviour.
    UpState uState = UpState::Normal;

  private:
    bool attackFlag = false;
    float initUpTime = 0;

  public:
    /// Caches the own object and missile shooter, finds the player.
    void Start() override;
    /// Runs the current state.
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<HelicopterBehaviourF>& t);

  private:
    void attack();
    void idle();
    void turn();
    void avoid();
    void altitudeBand();
    void holdFire();
    bool probe(const engine::Vec3& direction, float length, engine::RaycastHit& result);
    bool probeForward() { return probe(myTransform->forward(), 50, hit); }
    bool probeDown() { return probe(-engine::math::kUp, 25, hit); }
    void obstacleRule();
    void flyOn();
};

}  // namespace game
