/*
 * Implements the flight that the concrete missiles assemble from steps: physics steps set the
 * velocity along the nose, and frame updates turn the nose towards Target. Start must run first,
 * since the self-detonation counts from the time it notes. Target is the shared state: homing
 * reads and clears it, and the seeking search fills it again after a warm-up.
 */
#include "game/weapons/MoverMissileBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/Damage.h"
#include "game/weapons/WeaponParts.h"

namespace game {

namespace {
// The missile bursts this long before its timed removal.
constexpr float kBurstLead = 0.5f;
}  // namespace

void MoverMissileBase::Start() {
    timeCount = engine::Time::time();
    engine::Destroy(&gameObject(), LifeTime);
}

engine::Rigidbody& MoverMissileBase::flyWithJitter() {
    auto& body = *engine::require(GetComponent<engine::Rigidbody>(), "the missile's Rigidbody");
    // The velocity is rebuilt from the nose at each step, so jitter does not add up and a turn by
    // the homing changes the flight path at the next step.
    engine::Vec3 velocity = transform().forward() * Speed * engine::Time::fixedDeltaTime();
    velocity.x += engine::Random::Range(-Noise.x, Noise.x);
    velocity.y += engine::Random::Range(-Noise.y, Noise.y);
    velocity.z += engine::Random::Range(-Noise.z, Noise.z);
    body.setVelocity(velocity);
    return body;
}

void MoverMissileBase::accelerate() {
    if (Speed < SpeedMax)
        Speed += SpeedMult * engine::Time::fixedDeltaTime();
}

void MoverMissileBase::selfDetonate() {
    // A missile started at time 10 with LifeTime 5 bursts from 14.5 on. Without a Damage component
    // only the scheduled removal ends it.
    if (engine::Time::time() < timeCount + LifeTime - kBurstLead)
        return;
    if (auto* damage = GetComponent<Damage>())
        damage->Active();
}

void MoverMissileBase::guidedUpdate() {
    selfDetonate();
    if (engine::GameObject* target = Target.get()) {
        engine::Transform& own = transform();
        const engine::Vec3 aim = aimPoint(*target);
        const engine::Quat wanted = engine::math::lookRotation(aim - own.position());
        // The slerp covers a share of the remaining turn: at a frame of 0.02 s and Damping 3 that
        // is 6 percent, so the turn slows as the nose nears the aim.
        own.setRotation(
            engine::math::slerp(own.rotation(), wanted, engine::Time::deltaTime() * Damping));
        const engine::Vec3 toLock = engine::math::normalized(lockPoint(*target) - own.position());
        // Tested after the turn, so the nose direction is the new one. At 0.5 the lock breaks once
        // the lock point is more than 60 degrees off the nose.
        if (glm::dot(toLock, own.forward()) < TargetLockDirection) {
            Target = nullptr;
            lockLost();
        }
    }
    if (!Seeker)
        return;
    // With DurationLock 40 the counter climbs from 0 to 41 during the first 41 updates, and the
    // 42nd is the first that can search.
    if (timetorock <= DurationLock)
        ++timetorock;
    else if (!locked && !Target)
        seek();
    // Clearing locked here reopens the search for the next update after a found target is lost.
    if (!Target)
        locked = false;
}

void MoverMissileBase::seek() {
    const engine::Transform& own = transform();
    // One best distance serves all tags, so the nearest candidate wins whatever its tag: of two in
    // the cone at 50 and 30 units, the one at 30 is taken.
    float best = kSearchStart;
    for (const std::string& tag : TargetTag) {
        for (engine::GameObject* candidate : engine::GameObject::FindGameObjectsWithTag(tag)) {
            if (candidate->destroyed())
                continue;
            const engine::Vec3 offset = candidate->transform().position() - own.position();
            const float c = glm::dot(engine::math::normalized(offset), own.forward());
            const float d = engine::math::length(offset);
            if (c < TargetLockDirection || d >= static_cast<float>(DistanceLock))
                continue;
            if (d < best) {
                Target = candidate;
                best = d;
            }
            locked = true;
        }
    }
}

engine::Vec3 MoverMissileBase::aimPoint(const engine::GameObject& target) const {
    return target.transform().position();
}

engine::Vec3 MoverMissileBase::lockPoint(const engine::GameObject& target) const {
    return target.transform().position();
}

void MoverMissileBase::Reflect(engine::TypeBuilder<MoverMissileBase>& t) {
    t.base<WeaponBase>()
        .field("Damping", &MoverMissileBase::Damping)
        .field("Speed", &MoverMissileBase::Speed)
        .field("SpeedMax", &MoverMissileBase::SpeedMax)
        .field("SpeedMult", &MoverMissileBase::SpeedMult)
        .field("Noise", &MoverMissileBase::Noise)
        .field("TargetLockDirection", &MoverMissileBase::TargetLockDirection)
        .field("DistanceLock", &MoverMissileBase::DistanceLock)
        .field("DurationLock", &MoverMissileBase::DurationLock)
        .field("Seeker", &MoverMissileBase::Seeker)
        .field("LifeTime", &MoverMissileBase::LifeTime);
}

}  // namespace game
