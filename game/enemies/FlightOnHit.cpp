/*
 * Turns a collision with a listed tag into a random crash sound and damage to the jet, naming the
 * other object as the source.
 */
#include "game/enemies/FlightOnHit.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "game/weapons/DamageManager.h"

namespace game {

void FlightOnHit::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.get();
    // With an empty Tag list none_of is true, so every collision is ignored.
    if (!other || std::none_of(Tag.begin(), Tag.end(),
                               [other](const std::string& t) { return other->CompareTag(t); }))
        return;
    if (!SoundOnHit.empty()) {
        int pick = engine::Random::Range(0, static_cast<int>(SoundOnHit.size()));
        engine::AudioSource::PlayClipAtPoint(SoundOnHit[pick], transform().position());
    }
    // The hit points are optional: without a DamageManager a crash only makes its sound.
    if (auto* hitPoints = gameObject().GetComponent<DamageManager>())
        hitPoints->ApplyDamage(Damage, other);
}

void FlightOnHit::Reflect(engine::TypeBuilder<FlightOnHit>& t) {
    t.field("Tag", &FlightOnHit::Tag)
        .field("Damage", &FlightOnHit::Damage)
        .field("SoundOnHit", &FlightOnHit::SoundOnHit);
}

}  // namespace game
