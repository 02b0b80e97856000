/*
 * Flies an enemy helicopter along its patrol route until the player comes close, then enables
 * HelicopterBehaviourF and disables itself. Both components must sit on the same object.
 */
#include "game/enemies/HelicopterBehaviour.h"

#include "engine/core/Engine.h"
#include "game/enemies/HelicopterBehaviourF.h"

namespace game {

namespace {
constexpr float kHangDistance = 600;
constexpr float kCombatDistance = 300;
}  // namespace

void HelicopterBehaviour::Start() {
    character = &transform();
    // The route is given the parent object, not the helicopter itself, so a parent is required.
    patrolRoute->Register(
        &engine::require(character->parent(), "the helicopter \"" + name() + "\" has no parent")
             ->gameObject());
    if (!Target)
        Target = engine::GameObject::Find("Player");
}

void HelicopterBehaviour::Update() {
    if (!patrolRoute || patrolRoute->patrolPoints.empty() || !Target)
        return;
    float distance = engine::math::distance(character->position(), Target->transform().position());
    if (distance > kHangDistance)
        return;
    // The two limits leave a patrol band: at 450 the route is flown, at 299 combat takes over.
    if (distance < kCombatDistance) {
        engine::require(gameObject().GetComponent<HelicopterBehaviourF>(),
                        "the helicopter \"" + name() + "\" has no HelicopterBehaviourF")
            ->setEnabled(true);
        setEnabled(false);
    }
    // Also reached on the handover frame, which still flies one last route step.
    followRoute();
}

void HelicopterBehaviour::Reflect(engine::TypeBuilder<HelicopterBehaviour>& t) {
    t.field("Target", &HelicopterBehaviour::Target);
    reflectRoute(t);
}

}  // namespace game
