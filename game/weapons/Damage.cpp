/*
 * Ends a projectile once, by contact or by fuse. Start arms the fuse and the ignored contacts,
 * Update watches the time, and OnCollisionEnter picks the ending from the struck object's tag. The
 * endings spawn their effect first and then call end, whose ended flag lets only the first one
 * count. Damage goes to a receiver chosen by object name: DamageManager for aircraft,
 * DamageControl for the rest.
 */
#include "game/weapons/Damage.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/DamageControl.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/DamageReceivers.h"

namespace game {

namespace {
// No projectile outlives this many seconds after its first frame update.
constexpr float kMaxLife = 5;
// Upward modifier of the blast push.
constexpr float kBlastUplift = 3;
}  // namespace

void Damage::Start() {
    timetemp = engine::Time::time();
    // A TimeActive of 4 gives a fuse of 2 to 4 seconds; 0 stays 0, so there is still no fuse.
    if (RandomTimeActive)
        TimeActive = engine::Random::Range(TimeActive / 2, TimeActive);
    // The contacts the impact ignores must not stop or deflect the projectile either.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->AddPassThroughTag("Particle");
        body->AddPassThroughTag(gameObject().tag());
    }
    if (!Owner)
        return;
    auto* ownerCollider = Owner->GetComponent<engine::Collider>();
    auto* ownCollider = GetComponent<engine::Collider>();
    // A projectile launched close to its owner could otherwise touch that collider and end at
    // once.
    if (ownerCollider && ownCollider)
        engine::Physics::IgnoreCollision(ownCollider, ownerCollider);
}

void Damage::Update() {
    // This removal bypasses end, so a projectile that reaches the limit vanishes without effect or
    // blast, and a fuse of 8 seconds never gets to fire.
    engine::Destroy(&gameObject(), kMaxLife);
    if (TimeActive > 0 && engine::Time::time() >= timetemp + TimeActive)
        ActiveE();
}

void Damage::OnCollisionEnter(const engine::Collision& collision) {
    // NormalDamage runs before end, so the guard in end alone would not stop a second contact from
    // dealing damage again.
    if (!HitedActive || ended)
        return;
    engine::GameObject& struck = *collision.gameObject;
    if (struck.CompareTag("water")) {
        WaterActive();
        return;
    }
    // Returning without end keeps the projectile alive for a later hit.
    if (struck.CompareTag("Particle") || struck.CompareTag(gameObject().tag()))
        return;
    const bool onPlayer = struck.CompareTag("Player");
    // A hit on the player only shows the effect: direct damage is skipped and ActiveE has no
    // blast. Against other targets an explosive projectile leaves the damage to the blast in
    // Active, so the struck target does not take both.
    if (!Explosive && !onPlayer)
        NormalDamage(collision);
    if (onPlayer)
        ActiveE();
    else
        Active();
}

void Damage::Active() {
    spawnEffect(Effect);
    end(Explosive);
}

void Damage::ActiveE() {
    spawnEffect(Effect);
    end(false);
}

void Damage::WaterActive() {
    spawnEffect(waterEffecet);
    end(Explosive);
}

void Damage::spawnEffect(const engine::Template& effect) {
    // The endings are public and registered by name, so a repeated call must not spawn a second
    // effect. This test needs ended still false on the first call, which is why effects come
    // before end.
    if (ended || !effect)
        return;
    const engine::Transform& own = transform();
    engine::GameObject* copy = engine::Instantiate(effect, own.position(), own.rotation());
    if (copy)
        engine::Destroy(copy, LifeTimeEffect);
}

void Damage::end(bool blast) {
    if (ended)
        return;
    // Set before the blast, because ApplyDamage runs other objects' code and any call back into
    // this projectile must find it already ended.
    ended = true;
    if (blast)
        ExplosionDamage();
    engine::Destroy(&gameObject());
}

// The name comes from the collider's own object, and a hull part hands the hit to its parent's
// DamageControl. The field is written DamageBase::Damage because plain Damage names this class
// here.
void Damage::NormalDamage(const engine::Collision& collision) {
    engine::GameObject& colliderObject = collision.collider->gameObject();
    engine::GameObject& struck = *collision.gameObject;
    const std::string& name = colliderObject.name();
    if (isShipHullName(name)) {
        engine::Transform* parent = colliderObject.transform().parent();
        auto* receiver = parent ? parent->gameObject().GetComponent<DamageControl>() : nullptr;
        if (receiver)
            receiver->ApplyDamage(DamageBase::Damage);
    } else if (isAircraftName(name)) {
        if (auto* receiver = struck.GetComponent<DamageManager>())
            receiver->ApplyDamage(DamageBase::Damage, &gameObject());
    } else if (auto* receiver = struck.GetComponent<DamageControl>()) {
        receiver->ApplyDamage(DamageBase::Damage);
    }
}

// Works per collider, not per target: three hull parts under one parent, with a damage of 10, send
// that parent 10 three times and push it three times.
void Damage::ExplosionDamage() {
    const std::vector<engine::Collider*> caught =
        engine::Physics::OverlapSphere(transform().position(), ExplosionRadius);
    // ApplyDamage can destroy objects while the loop runs, so the colliders are held as Refs and
    // each is tested again before use instead of trusting the raw pointers.
    std::vector<engine::Ref<engine::Collider>> colliders(caught.begin(), caught.end());
    for (const engine::Ref<engine::Collider>& ref : colliders) {
        engine::Collider* collider = ref.get();
        if (!collider || collider->gameObject().destroyed())
            continue;
        engine::GameObject& object = collider->gameObject();
        if (isShipHullName(object.name())) {
            engine::Transform* parent = object.transform().parent();
            if (!parent)
                continue;
            if (auto* receiver = parent->gameObject().GetComponent<DamageControl>())
                receiver->ApplyDamage(DamageBase::Damage);
            pushAway(parent->gameObject());
        } else if (isAircraftName(object.name())) {
            if (auto* receiver = object.GetComponent<DamageManager>())
                receiver->ApplyDamage(DamageBase::Damage, &gameObject());
        } else {
            if (auto* receiver = object.GetComponent<DamageControl>())
                receiver->ApplyDamage(DamageBase::Damage);
            pushAway(object);
        }
    }
}

void Damage::pushAway(engine::GameObject& object) {
    auto* body = object.GetComponent<engine::Rigidbody>();
    // Kinematic bodies do not respond to forces, so they are left out.
    if (body && !body->isKinematic)
        body->AddExplosionForce(ExplosionForce, transform().position(), ExplosionRadius,
                                kBlastUplift);
}

void Damage::Reflect(engine::TypeBuilder<Damage>& t) {
    t.base<DamageBase>()
        .field("Explosive", &Damage::Explosive)
        .field("ExplosionRadius", &Damage::ExplosionRadius)
        .field("ExplosionForce", &Damage::ExplosionForce)
        .field("HitedActive", &Damage::HitedActive)
        .field("TimeActive", &Damage::TimeActive)
        .field("RandomTimeActive", &Damage::RandomTimeActive)
        .method("Active", &Damage::Active)
        .method("ActiveE", &Damage::ActiveE)
        .method("WaterActive", &Damage::WaterActive);
}

}  // namespace game
