#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "game/enemies/SoliderState.h"

namespace game {

/// A soldier's cycle: aim and shoot, walk a little, stand idle; frozen while the player is out
/// of range or hidden.
class SoldierBehaviour : public engine::Component {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> player;
    /// The soldier's bullet.
    engine::Template bullet;
    /// Muzzle point; origin of the sight and obstacle rays.
    engine::Ref<engine::Transform> shootPos;
    /// Length of the idle state.
    float idleTime = 5;
    /// Length of the move state.
    float moveTime = 1.1f;
    /// Upper bound of the random aiming delay.
    float shootTimeRange = 5;
    /// Radius of the random aim error.
    float rndRange = 5;

  private:
    float shootTime = 0;

  public:
    /// Walking speed.
    float moveSpeed = 3;

  private:
    float timeCounter = 0;
    bool timeFlag = false;

  public:
    /// Whether the soldier walks between shots.
    bool moveable = true;

  private:
    float shootableDistance = 80;
    SoliderState sState = SoliderState::SHOOT;
    engine::RaycastHit hit;
    engine::Ray forwardRay;
    engine::Ref<engine::Transform> myTransform;
    bool missingAnimationReported = false;

  public:
    /// Starts in SHOOT with the soldier's sight range.
    void Start() override;
    /// Runs the current state while the player is in range and visible.
    void Update() override;

    /// The current state.
    SoliderState State() const { return sState; }
    /// Time spent in the current state.
    float TimeCounter() const { return timeCounter; }

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<SoldierBehaviour>& t);

  private:
    void runIdle();
    void runMove();
    void runShoot();
    void walk();
    void shoot();
};

}  // namespace game
