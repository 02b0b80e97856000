#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponBase.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

class LeaveBullets;

/// Spawns projectiles: one shot per Shoot when the magazine, the fire rate and (for the
/// player's "Missile", "Bullet" and "GuideMissile" launchers) the mission counter allow it,
/// aimed through the crosshair on the player. Also runs the lock-on seeker with its marks,
/// spins a barrel after each shot and reloads the magazine.
class WeaponLauncher : public WeaponBase {
  public:
    /// Also fire a napalm burst with each shot.
    bool pl = false;
    /// Muzzles 0 and 1 of the napalm burst.
    std::vector<engine::Ref<engine::Transform>> MissileOuter;
    /// Projectile of the napalm burst.
    engine::Template Missile;
    /// Minimum time between shots.
    float FireRate = 0.1f;
    /// Random spread of the napalm burst.
    float Spread = 0;
    /// Napalm burst: salvoes per shot.
    int NumBullet = 1;
    /// Rounds left in the magazine.
    int Ammo = 10;
    /// Magazine size after a reload.
    int AmmoMax = 10;
    /// The magazine gate always passes.
    bool InfinityAmmo = false;
    /// Length of a reload.
    float ReloadTime = 1;
    /// Draw lock marks.
    bool ShowHUD = true;
    /// Mark over a lock candidate.
    engine::Texture TargetLockOnTexture;
    /// Mark over the locked target.
    engine::Texture TargetLockedTexture;
    /// Lock-on range.
    float DistanceLock = 200;
    /// Time after the last unlock before a new lock can be taken.
    float TimeToLock = 2;
    /// Minimum cosine between the forward axis and the direction to a target for a lock.
    float AimDirection = 0.8f;
    /// Run the lock-on seeker and draw marks.
    bool Seeker = false;
    /// Projectile of the main volley.
    engine::Template Shell;
    /// Every main-volley projectile is destroyed this long after its spawn.
    float ShellLifeTime = 4;
    /// Muzzles of the main volley.
    std::vector<engine::Ref<engine::Transform>> ShellOuter;
    /// Force factor of the main volley.
    int ShellOutForce = 300;
    /// One is picked at random per shot.
    std::vector<engine::AudioClip> SoundGun;
    /// Played when a reload starts.
    engine::AudioClip SoundReloading;
    /// Played when a reload ends.
    engine::AudioClip SoundReloaded;
    /// Played when the seeker takes a new target (the lock tone).
    engine::AudioClip SoundLocked;
    /// A reload is running.
    bool Reloading = false;

    /// Finds the owner, audio source, player, camera and counter display.
    void Start() override;
    /// Spin, lock-on seeker, keep-lock check and reload.
    void Update() override;
    /// Lock marks over the target and the candidates.
    void OnGUI() override;

    /// One shot if the gates allow it.
    void Shoot();
    /// Drops the lock.
    void Unlock();
    /// Draws one lock mark over aimtarget (the locked picture when locked).
    void DrawTargetLockon(const engine::Transform& aimtarget, bool locked);
    /// The locked target, or none.
    engine::GameObject* lockedTarget() const { return target.get(); }

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<WeaponLauncher>& t);

  private:
    // The camera the lock marks are placed with (reported when missing), and one mark.
    const engine::Camera& markCamera() const;
    void drawMark(const engine::Camera& camera, const engine::Transform& aimtarget,
                  bool locked) const;
    bool counterAllows() const;
    void napalmBurst();
    void mainVolley();
    engine::Vec3 aimVector() const;
    engine::GameObject* spawnShell(int muzzle, const engine::Quat& rotation,
                                   const engine::Vec3& force);
    void lowerCounter();
    void seekTarget();
    void keepLock();
    void reload();
    /// The launcher's position and forward axis, taken once for a scan of the candidates.
    struct Sight {
        engine::Vec3 from;
        engine::Vec3 nose;
        float distanceTo(const engine::GameObject& o) const;
        /// Cosine between the forward axis and the direction to o.
        float aimDot(const engine::GameObject& o) const;
    };
    Sight sightNow() const;

    float timetolockcount = 0;
    float nextFireTime = 0;
    engine::Ref<engine::GameObject> target;
    engine::Vec3 torqueTemp{0};
    float reloadTimeTemp = 0;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<LeaveBullets> leaveBullet;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Transform> camTransform;
};

}  // namespace game
