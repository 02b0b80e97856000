/*
 * Finds every collider within Radius once at start, plays one random sound and pushes the bodies
 * found away from the centre. Nothing runs after Start, so the blast is a single impulse of work.
 */
#include "game/weapons/Explosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
// Upward modifier of the push.
constexpr float kUplift = 3;
}  // namespace

void Explosion::Start() {
    const engine::Vec3 center = transform().position();
    const std::vector<engine::Collider*> caught =
        engine::Physics::OverlapSphere(center, static_cast<float>(Radius));
    if (!Sounds.empty()) {
        // The upper bound is exclusive: three sounds give an index from 0 to 2. The check for an
        // empty list keeps Sounds[0] from being read when there is none.
        const int k = engine::Random::Range(0, static_cast<int>(Sounds.size()));
        engine::AudioSource::PlayClipAtPoint(Sounds[k], center);
    }
    for (engine::Collider* collider : caught) {
        // Colliders whose own object has no Rigidbody are passed over.
        if (auto* body = collider->gameObject().GetComponent<engine::Rigidbody>())
            body->AddExplosionForce(static_cast<float>(Force), center, static_cast<float>(Radius),
                                    kUplift);
    }
}

void Explosion::Reflect(engine::TypeBuilder<Explosion>& t) {
    t.field("Force", &Explosion::Force)
        .field("Radius", &Explosion::Radius)
        .field("Sounds", &Explosion::Sounds);
}

}  // namespace game
