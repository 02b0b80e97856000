/*
 * Drives a truck along its patrol route while the player is near. Start resolves the references,
 * registers with the route and picks the closest point as the first goal. Update then tests range
 * first, obstacles second, and leaves the movement itself to followRoute.
 */
#include "game/enemies/TruckBehaviours.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {
constexpr float kStandDistance = 600;
constexpr float kProbeLength = 10;
}  // namespace

void TruckBehaviours::Start() {
    character = &transform();
    if (!player)
        player = engine::GameObject::Find("Player");
    if (!dustTrans) {
        if (engine::Transform* dust = transform().Find("TireDust"))
            dustTrans = &dust->gameObject();
    }
    // The parent object, when there is one, is registered in place of the truck.
    engine::Transform* parent = transform().parent();
    patrolRoute->Register(parent ? &parent->gameObject() : &gameObject());
    nextPatrolPoint = patrolRoute->GetClosestPatrolPoint(transform().position());
}

void TruckBehaviours::Update() {
    if (!patrolRoute || patrolRoute->patrolPoints.empty() || !player)
        return;
    engine::Transform& truck = *character;
    if (engine::math::distance(truck.position(), player->transform().position()) > kStandDistance) {
        setDust(false);
        return;
    }
    // The ray starts one unit up along the truck's own axis. Waiting returns before setDust, so
    // the dust keeps its last state.
    if (moveMode &&
        engine::Physics::Raycast(truck.position() + truck.up(), truck.forward(), kProbeLength))
        return;
    setDust(true);
    followRoute();
}

// The dust's emitter stands for its renderer: both are switched together.
void TruckBehaviours::setDust(bool on) {
    if (!dustTrans)
        return;
    auto* dust = dustTrans->GetComponent<engine::ParticleSystem>();
    // The outer test puts off building the message, which would otherwise happen on each call from
    // Update.
    if (!dust)
        engine::require(dust, "the tyre dust \"" + dustTrans->name() + "\" has no ParticleSystem");
    if (dust->enabled() == on)
        return;
    dust->setEnabled(on);
    dust->enableEmission = on;
}

void TruckBehaviours::Reflect(engine::TypeBuilder<TruckBehaviours>& t) {
    t.field("player", &TruckBehaviours::player)
        .field("dustTrans", &TruckBehaviours::dustTrans)
        .field("moveMode", &TruckBehaviours::moveMode);
    reflectRoute(t);
}

}  // namespace game
