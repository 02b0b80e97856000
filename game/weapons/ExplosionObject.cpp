/*
 * Scatters copies of Prefab once at start, giving each its own random offset, timed removal, scale
 * and push. The pieces are independent of each other, and this component keeps no hold on them
 * afterwards.
 */
#include "game/weapons/ExplosionObject.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

// Far above any explosion of the game's; a blast cannot throw out millions of pieces.
constexpr double kMostPieces = 1000;

}  // namespace

void ExplosionObject::Start() {
    if (!Prefab || Num < 1)
        return;
    const engine::Transform& own = transform();
    for (int n = 0; n < Num; ++n) {
        // Pieces scatter up to 1.9 units, further up than down.
        const engine::Vec3 offset{engine::Random::Range(-10, 10) / 10.0f,
                                  engine::Random::Range(-10, 20) / 10.0f,
                                  engine::Random::Range(-10, 10) / 10.0f};
        engine::GameObject* piece =
            engine::Instantiate(Prefab, own.position() + offset, own.rotation());
        // A copy that was not created is skipped and the loop goes on with the next piece.
        if (!piece)
            continue;
        engine::Destroy(piece, LifeTimeObject);
        // With Scale 20 and RandomScale set, the draw gives 1 to 19; without RandomScale each
        // piece gets 20. A result below 1 leaves the scale of the template untouched.
        const int s = RandomScale ? engine::Random::Range(1, Scale) : Scale;
        if (s >= 1)
            piece->transform().setLocalScale(engine::Vec3(static_cast<float>(s)));
        if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
            // Each axis is drawn separately between minus and plus its amplitude, so an axis with
            // Force 0 gets no push.
            body->AddForce({engine::Random::Range(-Force.x, Force.x),
                            engine::Random::Range(-Force.y, Force.y),
                            engine::Random::Range(-Force.z, Force.z)});
        }
    }
}

void ExplosionObject::Reflect(engine::TypeBuilder<ExplosionObject>& t) {
    t.field("Force", &ExplosionObject::Force)
        .field("Prefab", &ExplosionObject::Prefab)
        .field("Num", &ExplosionObject::Num)
        .range(0, kMostPieces)
        .field("Scale", &ExplosionObject::Scale)
        .field("Sounds", &ExplosionObject::Sounds)
        .field("LifeTimeObject", &ExplosionObject::LifeTimeObject)
        .field("RandomScale", &ExplosionObject::RandomScale);
}

}  // namespace game
