#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class DamageManager;
class WeaponController;

/// The enemy jet's flight model: steers towards a point, bleeds extra speed, and a climb-out
/// mode of straight flight with the physics asleep.
class FlightSystem : public engine::Component {
  public:
    /// Base airspeed.
    float Speed = 50;
    /// The value SpeedUp drives MoveSpeed towards.
    float SpeedMax = 1000;

  private:
    float MoveSpeed = 100;

  public:
    /// Rate factor of turning towards the steering point.
    float RotationSpeed = 0.2f;
    /// Rate factor of the smoothed steering point.
    float DampingTarget = 10;
    /// Climb-out mode: physics asleep, straight flight at 40 units/s.
    bool Sangsung = false;
    /// Steer towards PositionTarget.
    bool FollowTarget = false;
    /// World point to fly towards.
    engine::Vec3 PositionTarget{0};
    /// The jet's hit points, cached at start.
    engine::Ref<DamageManager> DamageManage;
    /// The jet's weapons, cached at start; the pilot fires through it.
    engine::Ref<WeaponController> WeaponControl;

  private:
    engine::Vec3 positionTarget{0};
    engine::Quat mainRot{1, 0, 0, 0};

  public:
    /// Pitch gain.
    float rely = 1;
    /// Bank gain.
    float relx = 10;

  private:
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Rigidbody> myRigidbody;

  public:
    /// Caches the own hit points, weapons, body and object.
    void Start() override;
    /// One step of the flight model.
    void FixedUpdate() override;

    /// Drives the extra airspeed towards SpeedMax.
    void SpeedUp();
    /// Extra airspeed on top of Speed.
    float moveSpeed() const { return MoveSpeed; }

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<FlightSystem>& t);
};

}  // namespace game
