/*
 * Keeps an aircraft's hit points and plays out its damage. Each hit enters through ApplyDamage,
 * which shows the hit, lowers HP, updates smoke, bar and sound, and at zero or below calls Dead to
 * leave a wreck and remove the object. Effects are picked from paticle by fixed index, so the
 * order of that list matters.
 */
#include "game/weapons/DamageManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/enemyHealthBar.h"

namespace game {

namespace {
// Indices into paticle.
constexpr std::size_t kWaterCrash = 0;
constexpr std::size_t kTerrainCrash = 1;
constexpr std::size_t kSmoke = 2;
constexpr std::size_t kHitEffect = 4;
// Hit points below which the aircraft smokes.
constexpr int kSmokeBelow = 60;
// Seconds before a hit effect is removed.
constexpr float kHitEffectLife = 2;

// Throws with the index when the list is too short, instead of reading out of range.
const ObjectOrTemplate& entry(const std::vector<ObjectOrTemplate>& list, std::size_t i) {
    if (i >= list.size())
        throw engine::MissingReference("MissingReference: DamageManager.paticle has no entry " +
                                       std::to_string(i));
    return list[i];
}

std::string entryName(std::size_t i) {
    return "DamageManager.paticle[" + std::to_string(i) + "]";
}
}  // namespace

void DamageManager::Start() {
    if (auto* bar = GetComponent<enemyHealthBar>())
        bar->InitHealth(static_cast<float>(HP));
}

// Each hit uses paticle[4], so the list needs at least five entries; otherwise this throws before
// HP changes.
void DamageManager::ApplyDamage(int damage, engine::GameObject* killer) {
    const engine::Vec3 position = transform().position();
    const engine::Quat noRotation{1, 0, 0, 0};
    engine::GameObject* hit =
        entry(paticle, kHitEffect).spawn(position, noRotation, entryName(kHitEffect));
    engine::Destroy(hit, kHitEffectLife);
    HP -= damage;
    // Smoke is optional, so a short list or unset object is skipped. HP 70 less 15 gives 55, which
    // switches the emitter on.
    if (HP < kSmokeBelow && paticle.size() > kSmoke && paticle[kSmoke].object) {
        engine::require(paticle[kSmoke].object->GetComponent<engine::ParticleSystem>(),
                        "the smoke emitter " + entryName(kSmoke) + " has no ParticleSystem")
            ->enableEmission = true;
    }
    // HP is not clamped: 5 less 20 sends -15 to the bar.
    if (auto* bar = GetComponent<enemyHealthBar>())
        bar->RecvHealthVal(static_cast<float>(HP));
    if (!HitSound.empty()) {
        // The index must stay below the size, so this relies on the integer Range excluding its
        // upper bound: three sounds give 0, 1 or 2.
        const int k = engine::Random::Range(0, static_cast<int>(HitSound.size()));
        engine::AudioSource::PlayClipAtPoint(HitSound[k], position);
    }
    // The destroyed test keeps further hits on a dead aircraft from spawning a second wreck.
    if (HP > 0 || gameObject().destroyed())
        return;
    // The killer's tag separates a crash from a kill. Clearing Effect makes Dead skip the wreck,
    // so only the crash effect appears; a null killer leaves the wreck in place.
    if (killer && killer->CompareTag("water")) {
        entry(paticle, kWaterCrash).spawn(position, noRotation, entryName(kWaterCrash));
        Effect = {};
    } else if (killer && killer->CompareTag("Terrain")) {
        entry(paticle, kTerrainCrash).spawn(position, noRotation, entryName(kTerrainCrash));
        Effect = {};
    }
    Dead();
}

void DamageManager::Dead() {
    if (Effect) {
        engine::Vec3 position = transform().position();
        if (Effect.name == "f16a_Dead_off")
            position += engine::math::kUp * 2.0f;
        engine::GameObject* wreck = engine::Instantiate(Effect, position, transform().rotation());
        auto* ownBody = GetComponent<engine::Rigidbody>();
        auto* wreckBody = wreck ? wreck->GetComponent<engine::Rigidbody>() : nullptr;
        // The wreck flies on at the aircraft's speed instead of starting at rest.
        if (ownBody && wreckBody)
            wreckBody->setVelocity(ownBody->velocity());
    }
    engine::Destroy(&gameObject());
}

void DamageManager::Reflect(engine::TypeBuilder<DamageManager>& t) {
    t.field("HitSound", &DamageManager::HitSound)
        .field("Effect", &DamageManager::Effect)
        .field("HP", &DamageManager::HP)
        .field("paticle", &DamageManager::paticle)
        .field("deadflag", &DamageManager::deadflag);
}

}  // namespace game
