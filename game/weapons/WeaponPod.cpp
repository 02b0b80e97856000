/*
 * Turns a held trigger into spaced shots for the pods that derive from this class. A press and
 * each physics step both go through FireBullet, which tests the interval, then the magazine, and
 * only then calls the derived launchPair and plays the shot sound.
 */
#include "game/weapons/WeaponPod.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/weapons/WeaponParts.h"

namespace game {

void WeaponPod::Start() {
    isFireing = false;
}

void WeaponPod::FixedUpdate() {
    if (isFireing)
        FireBullet();
}

void WeaponPod::SetTriggerState(bool fire) {
    // Repeating the current state does nothing, so a caller may send it continually; FixedUpdate
    // does the repeating.
    if (fire == isFireing)
        return;
    isFireing = fire;
    if (fire)
        FireBullet();
}

void WeaponPod::Reload() {
    bulletCount = bulletCapacity;
    playOnce(reloadSound);
}

void WeaponPod::FireBullet() {
    const float now = engine::Time::time();
    if (now - lastShotTime < shotInterval)
        return;
    // Stamped before the magazine check, so an empty pod repeats emptySound once per shotInterval
    // and not at every physics step.
    lastShotTime = now;
    if (!unlimitedAmmo) {
        if (bulletCount <= 0) {
            playOnce(emptySound);
            return;
        }
        bulletCount -= 1;
    }
    launchPair();
    playOnce(shotSound);
}

const engine::Transform& WeaponPod::muzzle(int i) const {
    return muzzleAt(bulletpos, i, typeName() + ".bulletpos");
}

void WeaponPod::playOnce(const engine::AudioClip& clip) const {
    // Without an audio source or a clip the pod stays silent, but the shot still counts.
    auto* audio = GetComponent<engine::AudioSource>();
    if (!audio || !clip)
        return;
    audio->loop = false;
    audio->PlayOneShot(clip);
}

void WeaponPod::Reflect(engine::TypeBuilder<WeaponPod>& t) {
    t.field("shotSound", &WeaponPod::shotSound)
        .field("emptySound", &WeaponPod::emptySound)
        .field("reloadSound", &WeaponPod::reloadSound)
        .field("shotInterval", &WeaponPod::shotInterval)
        .field("unlimitedAmmo", &WeaponPod::unlimitedAmmo)
        .field("bulletCapacity", &WeaponPod::bulletCapacity)
        .field("bulletCount", &WeaponPod::bulletCount)
        .field("bulletpos", &WeaponPod::bulletpos)
        .method("SetTriggerState", &WeaponPod::SetTriggerState)
        .method("Reload", &WeaponPod::Reload)
        .method("FireBullet", &WeaponPod::FireBullet);
}

}  // namespace game
