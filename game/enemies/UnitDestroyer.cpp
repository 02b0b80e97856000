/*
 * Carries the damage path that the units share. SetDamage lowers the health, shows the damage
 * through SetBlame, runs the derived class's deathStep and finally updates the health bar. Derived
 * classes build their death from the protected helpers here; blameFlag and counted keep the damage
 * display and the kill count from repeating.
 */
#include "game/enemies/UnitDestroyer.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/GamePlayManager.h"
#include "game/enemies/RotateTurret.h"
#include "game/enemies/ShootBullet.h"
#include "game/enemies/enemyHealthBar.h"

namespace game {

namespace {
constexpr float kAttachedBurstLife = 3;

template <class T>
T& partOf(const engine::Ref<engine::GameObject>& part, const char* what) {
    return *engine::require(part->GetComponent<T>(), "\"" + part->name() + "\" has no " + what);
}
}  // namespace

void UnitDestroyer::Start() {
    enemyHealthBar::of(*this).InitHealth(health);
}

void UnitDestroyer::SetDamage(int damage) {
    health -= float(damage);
    // From 100 with a threshold of 20, a hit of 85 only shows damage, while a hit of 100 shows it
    // and then runs the death step in the same call. The flag is set first, so a throw inside
    // SetBlame does not bring the display back on the next hit.
    if (health < blameHealth && !blameFlag) {
        blameFlag = true;
        SetBlame();
    }
    if (health <= 0)
        deathStep();
    enemyHealthBar::of(*this).RecvHealthVal(health);
}

void UnitDestroyer::SetBlame() {
    for (const auto& point : blamePos)
        engine::Instantiate(blameParticle, point->position(), engine::Quat(1, 0, 0, 0));
    // Runs before the textures, so a missing texture cannot keep the unit's own step from
    // happening.
    blameStep();
    for (std::size_t i = 0; i < beChangedRenderer.size(); ++i) {
        if (i >= destroyedTexture.size())
            throw engine::MissingReference("MissingReference: \"" + name() +
                                           "\" has no destroyedTexture " + std::to_string(i));
        beChangedRenderer[i]->material.mainTexture = destroyedTexture[i];
    }
}

void UnitDestroyer::burstAndSilence(bool attach) {
    for (const auto& point : blamePos) {
        // Leaves only the loop: the guns below are switched off even without a burst template.
        if (!destroyParticle)
            break;
        engine::GameObject* burst =
            engine::Instantiate(destroyParticle, point->position(), engine::Quat(1, 0, 0, 0));
        if (burst && attach) {
            // As a child, the burst moves along with a sinking ship.
            burst->transform().SetParent(&transform());
            engine::Destroy(burst, kAttachedBurstLife);
        }
    }
    for (const auto& gun : sBullet)
        partOf<ShootBullet>(gun, "ShootBullet").setEnabled(false);
}

void UnitDestroyer::silenceTurrets(const std::vector<engine::Ref<engine::GameObject>>& turrets) {
    for (const auto& turret : turrets)
        partOf<RotateTurret>(turret, "RotateTurret").setEnabled(false);
}

void UnitDestroyer::loosenParts() {
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>())
        body->isKinematic = false;
}

void UnitDestroyer::countKill() {
    if (counted)
        return;
    counted = true;
    GamePlayManager::EnemyDestroyed();
}

}  // namespace game
