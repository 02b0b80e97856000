/*
 * Fires bursts and shells on request, and keeps a target lock and a reload cycle going between
 * shots. Shoot checks ammo, fire rate and mission counter in turn before it spawns anything. Each
 * Update seeks a target, tests the lock and then handles the reload, while OnGUI draws the marks
 * from the same distance and cone measures. The player pointer found in Start decides whether
 * shells follow the aim on screen and use up mission counters, or simply leave along their
 * muzzles.
 */
#include "game/weapons/WeaponLauncher.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/enemies/Indicator.h"
#include "game/player/LeaveBullets.h"
#include "game/state/GlobalGameState.h"
#include "game/weapons/DamageBase.h"
#include "game/weapons/MoverMYMissile.h"
#include "game/weapons/WeaponParts.h"

namespace game {

namespace {
// Aim ray: the first hit within this range, else the point this far along the ray.
constexpr float kAimRange = 2000;
constexpr float kAimFallback = 1000;
// Marks appear over candidates in a cone this much wider (in cosine) than the lock cone.
constexpr float kMarkConeWidening = 0.1f;
// Counter display slots.
constexpr int kGunSlot = 1;
constexpr int kMissileSlot = 2;
constexpr int kGuideMissileSlot = 3;
// Far above any launcher of the game's; one pull cannot spawn millions of shots.
constexpr double kMostShotsPerPull = 100;

// A missing source or an unset clip makes this silent, so callers need no check of their own.
void playOnce(engine::AudioSource* audio, const engine::AudioClip& clip) {
    if (audio && clip)
        audio->PlayOneShot(clip);
}

// Lowers a mission counter by one, never below 0.
void spendOne(int& counter) {
    counter = std::max(counter - 1, 0);
}
}  // namespace

void WeaponLauncher::Start() {
    // An Owner set in scene data is kept; otherwise the topmost object of the hierarchy counts as
    // the shooter.
    if (!Owner)
        Owner = &transform().root().gameObject();
    if (!audio) {
        auto* own = GetComponent<engine::AudioSource>();
        audio = own ? own : gameObject().AddComponent<engine::AudioSource>();
    }
    engine::Transform* parent = transform().parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    // Only a launcher exactly two levels below an object named "Player" counts as the player's. At
    // any other depth it fires along its muzzles and spends no counters.
    player = grandparent && grandparent->name() == "Player" ? &grandparent->gameObject() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    camTransform = camera ? &camera->transform() : nullptr;
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    leaveBullet = gui ? gui->GetComponent<LeaveBullets>() : nullptr;
}

// The lock test follows the search, so a target taken in this frame is tested at once. The reload
// comes last and may drop the lock again when the ammo is used up.
void WeaponLauncher::Update() {
    const float dt = engine::Time::deltaTime();
    if (TorqueObject) {
        TorqueObject->transform().Rotate(torqueTemp * dt);
        // The spin fades by a share of dt per frame: at 0.02 s, 360 degrees per second become
        // 352.8 after one frame.
        torqueTemp = engine::math::lerp(torqueTemp, engine::Vec3(0), dt);
    }
    if (Seeker)
        seekTarget();
    keepLock();
    reload();
}

void WeaponLauncher::OnGUI() {
    if (!Seeker || !ShowHUD)
        return;
    // The camera is looked up at the first mark, once for all of them.
    const engine::Camera* camera = nullptr;
    auto mark = [&](const engine::Transform& aimtarget, bool locked) {
        if (!camera)
            camera = &markCamera();
        drawMark(*camera, aimtarget, locked);
    };
    if (engine::GameObject* locked = target.get())
        mark(locked->transform(), true);
    const Sight sight = sightNow();
    for (const std::string& tag : TargetTag) {
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag)) {
            if (o->destroyed())
                continue;
            // With AimDirection 0.8 the marks already appear from a cosine of 0.7, before the
            // candidate is far enough inside the cone to be locked.
            if (sight.distanceTo(*o) < DistanceLock &&
                sight.aimDot(*o) >= AimDirection - kMarkConeWidening)
                mark(o->transform(), false);
        }
    }
}

// Ammo gates the shot, not Reloading. A launcher with limited ammo is held back during a reload
// because its Ammo is 0, while InfinityAmmo refills it to 1 on each call and so fires on through a
// reload.
void WeaponLauncher::Shoot() {
    if (InfinityAmmo)
        Ammo = 1;
    else if (Ammo < 1)
        return;
    const float now = engine::Time::time();
    // nextFireTime holds the time of the last shot, not of the next one: with FireRate 0.5 and a
    // shot at 10, a pull at 10.5 is still refused and one at 10.6 passes.
    if (now <= nextFireTime + FireRate)
        return;
    // This step lasts only when the counter refuses the shot, as a fired shot overwrites it with
    // now. In the example a refusal at 10.6 leaves 10.5, so the next attempt passes after 11.
    nextFireTime += FireRate;
    // Checked before Ammo is lowered, so a refused pull costs no ammo and makes no sound.
    if (!counterAllows())
        return;
    nextFireTime = now;
    torqueTemp = TorqueSpeedAxis;
    // One pull costs one Ammo however many projectiles leave. The burst and the volley below do
    // not exclude each other, so a launcher set up for both fires both for that price.
    Ammo -= 1;
    if (pl)
        napalmBurst();
    if (Shell)
        mainVolley();
    if (audio && !SoundGun.empty())
        audio->PlayOneShot(SoundGun[engine::Random::Range(0, static_cast<int>(SoundGun.size()))]);
}

// Besides dropping the target this restarts the lock delay: seekTarget takes nothing until more
// than TimeToLock seconds have passed.
void WeaponLauncher::Unlock() {
    timetolockcount = engine::Time::time();
    target = nullptr;
}

// Draws a single mark on request and, unlike OnGUI, does not ask for Seeker.
void WeaponLauncher::DrawTargetLockon(const engine::Transform& aimtarget, bool locked) {
    if (ShowHUD)
        drawMark(markCamera(), aimtarget, locked);
}

// Relies on the camera transform noted in Start, so it must not be called earlier.
const engine::Camera& WeaponLauncher::markCamera() const {
    return *engine::require(camTransform->gameObject().GetComponent<engine::Camera>(),
                            "the Camera of the launcher's camera transform");
}

void WeaponLauncher::drawMark(const engine::Camera& camera, const engine::Transform& aimtarget,
                              bool locked) const {
    // Screen points count y from the bottom and the GUI from the top, hence the flip below. For a
    // 64 by 64 picture on a screen 1080 high, the point (960, 700) gives a top left corner of
    // (928, 348), which centres the mark on the target.
    const engine::Vec3 p = camera.WorldToScreenPoint(aimtarget.position());
    const engine::Texture& picture = locked ? TargetLockedTexture : TargetLockOnTexture;
    if (!picture)
        return;
    const int w = picture->width;
    const int h = picture->height;
    engine::GUI::DrawTexture(
        {p.x - static_cast<float>(w / 2),
         (static_cast<float>(engine::Screen::height()) - p.y) - static_cast<float>(h / 2),
         static_cast<float>(w), static_cast<float>(h)},
        picture);
}

// The object's name selects the mission counter, and other names are not limited. The test also
// applies to launchers away from the player, although those never lower a counter.
bool WeaponLauncher::counterAllows() const {
    const std::string& role = name();
    if (role == "Missile")
        return GlobalGameState::c_missileCount > 0;
    if (role == "Bullet")
        return GlobalGameState::c_bulletCount > 0;
    if (role == "GuideMissile")
        return GlobalGameState::c_guideMissileCount >= 1;
    return true;
}

void WeaponLauncher::napalmBurst() {
    engine::Log::debug("NAPAM");
    // Each salvo fires from both muzzles, so NumBullet 3 gives six projectiles.
    for (int salvo = 0; salvo < NumBullet; ++salvo) {
        if (!Missile)
            continue;
        const engine::Vec3 s = engine::Vec3(engine::Random::Range(-Spread, Spread),
                                            engine::Random::Range(-Spread, Spread),
                                            engine::Random::Range(-Spread, Spread)) /
                               100.0f;
        // The spread is small against the unit-length nose: with Spread 10, s stays within 0.1 and
        // the direction shifts by at most 0.02 per axis. It is drawn once per salvo, so both
        // projectiles of a pair fly parallel.
        const engine::Vec3 d = transform().forward() + 0.2f * s;
        for (int muzzle = 0; muzzle < 2; ++muzzle) {
            const engine::Transform& at =
                muzzleAt(MissileOuter, muzzle, "WeaponLauncher.MissileOuter");
            engine::GameObject* shot = engine::Instantiate(Missile, at.position(), at.rotation());
            if (!shot)
                continue;
            // The shooter is handed to the damage part and the mover separately, since a
            // projectile may carry either one without the other.
            if (auto* damage = shot->GetComponent<DamageBase>())
                damage->Owner = Owner;
            if (auto* weapon = shot->GetComponent<WeaponBase>())
                weapon->Owner = Owner;
            // Replaces the muzzle rotation given at the spawn, so the muzzles only decide where
            // the projectiles start.
            shot->transform().setRotation(engine::math::lookRotation(d));
            auto* body = shot->GetComponent<engine::Rigidbody>();
            auto* ownerBody = Owner ? Owner->GetComponent<engine::Rigidbody>() : nullptr;
            if (RigidbodyProjectile && body && ownerBody)
                body->setVelocity(ownerBody->velocity());
        }
    }
}

void WeaponLauncher::mainVolley() {
    // For a launcher away from the player this vector is zero; alongAim and push are then computed
    // but not used.
    const engine::Vec3 aim = aimVector();
    const engine::Quat alongAim = engine::math::lookRotation(aim);
    // The aim vector is not normalized, so the push grows with the distance to the aim point: 500
    // units and ShellOutForce 2 give a force of 1000.
    const engine::Vec3 push = aim * static_cast<float>(ShellOutForce);
    // A guided missile leaves from the first muzzle only, however many ShellOuter holds.
    if (name() == "GuideMissile") {
        // A launcher away from the player fires along its muzzle and spends no counter.
        const engine::Transform& muzzle = muzzleAt(ShellOuter, 0, "WeaponLauncher.ShellOuter");
        engine::GameObject* missile =
            player ? spawnShell(0, alongAim, push)
                   : spawnShell(0, muzzle.rotation(),
                                muzzle.forward() * static_cast<float>(ShellOutForce));
        if (missile) {
            // Hands over the current lock, which may be empty. The shell template must carry a
            // MoverMYMissile, as the call insists on finding one.
            engine::require(missile->GetComponent<MoverMYMissile>(),
                            "the MoverMYMissile of the guided-missile shell")
                ->Target = target;
        }
        if (player) {
            spendOne(GlobalGameState::c_guideMissileCount);
            leaveBullet->SetBulletCount(kGuideMissileSlot, GlobalGameState::c_guideMissileCount);
        }
        return;
    }
    // Every muzzle fires in the same pull and lowers the counter by itself: with two muzzles a
    // counter of 5 drops to 3. A counter of 1 still lets both shells go and stops at 0.
    for (int i = 0; i < static_cast<int>(ShellOuter.size()); ++i) {
        const engine::Transform& muzzle = muzzleAt(ShellOuter, i, "WeaponLauncher.ShellOuter");
        if (!player) {
            spawnShell(i, muzzle.rotation(), muzzle.forward() * static_cast<float>(ShellOutForce));
            continue;
        }
        spawnShell(i, alongAim, push);
        lowerCounter();
    }
}

// Casts a ray from the main camera through the indicator's focus on screen, and returns the way
// from the launcher to the point found. Measuring from the launcher rather than the camera makes
// shells head for what lies under the focus.
engine::Vec3 WeaponLauncher::aimVector() const {
    if (!player)
        return engine::Vec3(0);
    const auto& indicator =
        *engine::require(player->GetComponent<Indicator>(), "the Indicator of \"Player\"");
    const auto& camera = *engine::require(engine::Camera::main(), "the main camera");
    const engine::Ray ray =
        camera.ScreenPointToRay(engine::Vec3(indicator.focus.x, indicator.focus.y, 0));
    engine::RaycastHit hit;
    const engine::Vec3 point = engine::Physics::Raycast(ray, hit, kAimRange)
                                   ? hit.point
                                   : ray.origin + ray.direction * kAimFallback;
    return point - transform().position();
}

engine::GameObject* WeaponLauncher::spawnShell(int muzzle, const engine::Quat& rotation,
                                               const engine::Vec3& force) {
    const engine::Transform& at = muzzleAt(ShellOuter, muzzle, "WeaponLauncher.ShellOuter");
    engine::GameObject* shell = engine::Instantiate(Shell, at.position(), rotation);
    if (!shell)
        return nullptr;
    // Scheduled for every shell, so even one without a mover of its own is removed after
    // ShellLifeTime.
    engine::Destroy(shell, ShellLifeTime);
    if (auto* body = shell->GetComponent<engine::Rigidbody>())
        body->AddForce(force);
    return shell;
}

// Guided missiles are not handled here, because mainVolley lowers their counter itself.
void WeaponLauncher::lowerCounter() {
    if (name() == "Bullet") {
        spendOne(GlobalGameState::c_bulletCount);
        leaveBullet->SetBulletCount(kGunSlot, GlobalGameState::c_bulletCount);
    } else if (name() == "Missile") {
        spendOne(GlobalGameState::c_missileCount);
        leaveBullet->SetBulletCount(kMissileSlot, GlobalGameState::c_missileCount);
    }
}

// Runs on while a target is held, so a nearer candidate can replace it without an unlock in
// between.
void WeaponLauncher::seekTarget() {
    // Within the lock delay after an unlock no candidate can be taken.
    if (!(timetolockcount + TimeToLock < engine::Time::time()))
        return;
    const Sight sight = sightNow();
    const engine::GameObject* before = target.get();
    for (const std::string& tag : TargetTag) {
        // The best distance starts afresh for each tag, so a match under a later tag replaces one
        // from an earlier tag even when it is farther away.
        float best = kSearchStart;
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag)) {
            if (o->destroyed())
                continue;
            const float dist = sight.distanceTo(*o);
            if (dist < best && dist < DistanceLock && sight.aimDot(*o) >= AimDirection) {
                best = dist;
                target = o;
            }
        }
    }
    // Comparing with the target held before the search keeps the sound from repeating in every
    // frame of a lasting lock.
    if (target.get() && target.get() != before)
        playOnce(audio.get(), SoundLocked);
}

// Drops the lock once the target is beyond DistanceLock or at the edge of the cone; going through
// Unlock also starts the delay before the next lock.
void WeaponLauncher::keepLock() {
    engine::GameObject* locked = target.get();
    if (!locked)
        return;
    const Sight sight = sightNow();
    if (sight.distanceTo(*locked) > DistanceLock || sight.aimDot(*locked) <= AimDirection)
        Unlock();
}

void WeaponLauncher::reload() {
    const float now = engine::Time::time();
    if (Reloading) {
        // ReloadTime counts from the Update that found the ammo used up, not from the last shot.
        if (now >= reloadTimeTemp + ReloadTime) {
            Reloading = false;
            playOnce(audio.get(), SoundReloaded);
            // With an AmmoMax of 0 or less the next Update begins another reload.
            Ammo = AmmoMax;
        }
    } else if (Ammo <= 0) {
        // Starting a reload also gives up the current target, so the lock has to be won again.
        Unlock();
        Reloading = true;
        reloadTimeTemp = now;
        playOnce(audio.get(), SoundReloading);
    }
}

// Position and nose are copied, so one pass measures all its candidates from the same pose.
WeaponLauncher::Sight WeaponLauncher::sightNow() const {
    return {transform().position(), transform().forward()};
}

float WeaponLauncher::Sight::distanceTo(const engine::GameObject& o) const {
    return engine::math::distance(from, o.transform().position());
}

float WeaponLauncher::Sight::aimDot(const engine::GameObject& o) const {
    // Both vectors have unit length, so the result is the cosine of the angle off the nose: 1
    // straight ahead, 0 at right angles, negative behind.
    return glm::dot(engine::math::normalized(o.transform().position() - from), nose);
}

void WeaponLauncher::Reflect(engine::TypeBuilder<WeaponLauncher>& t) {
    // The range call applies to the field registered just before it, NumBullet.
    t.base<WeaponBase>()
        .field("pl", &WeaponLauncher::pl)
        .field("MissileOuter", &WeaponLauncher::MissileOuter)
        .field("Missile", &WeaponLauncher::Missile)
        .field("FireRate", &WeaponLauncher::FireRate)
        .field("Spread", &WeaponLauncher::Spread)
        .field("NumBullet", &WeaponLauncher::NumBullet)
        .range(0, kMostShotsPerPull)
        .field("Ammo", &WeaponLauncher::Ammo)
        .field("AmmoMax", &WeaponLauncher::AmmoMax)
        .field("InfinityAmmo", &WeaponLauncher::InfinityAmmo)
        .field("ReloadTime", &WeaponLauncher::ReloadTime)
        .field("ShowHUD", &WeaponLauncher::ShowHUD)
        .field("TargetLockOnTexture", &WeaponLauncher::TargetLockOnTexture)
        .field("TargetLockedTexture", &WeaponLauncher::TargetLockedTexture)
        .field("DistanceLock", &WeaponLauncher::DistanceLock)
        .field("TimeToLock", &WeaponLauncher::TimeToLock)
        .field("AimDirection", &WeaponLauncher::AimDirection)
        .field("Seeker", &WeaponLauncher::Seeker)
        .field("Shell", &WeaponLauncher::Shell)
        .field("ShellLifeTime", &WeaponLauncher::ShellLifeTime)
        .field("ShellOuter", &WeaponLauncher::ShellOuter)
        .field("ShellOutForce", &WeaponLauncher::ShellOutForce)
        .field("SoundGun", &WeaponLauncher::SoundGun)
        .field("SoundReloading", &WeaponLauncher::SoundReloading)
        .field("SoundReloaded", &WeaponLauncher::SoundReloaded)
        .field("SoundLocked", &WeaponLauncher::SoundLocked)
        .field("Reloading", &WeaponLauncher::Reloading)
        .method("Shoot", &WeaponLauncher::Shoot)
        .method("Unlock", &WeaponLauncher::Unlock);
}

}  // namespace game
