/*
 * Adds a fixed target and a raised aim point to the shared missile flight; physics steps move the
 * missile and frame updates turn it.
 */
#include "game/weapons/MoverGuideMissile.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void MoverGuideMissile::Start() {
    // The base Start must still run: it notes the time that selfDetonate counts from and schedules
    // the removal.
    MoverMissileBase::Start();
    Target = engine::GameObject::Find("Player");
}

void MoverGuideMissile::FixedUpdate() {
    flyWithJitter();
    accelerate();
}

void MoverGuideMissile::Update() {
    guidedUpdate();
}

engine::Vec3 MoverGuideMissile::aimPoint(const engine::GameObject& target) const {
    // Two units above and three along the world forward axis from the target.
    return target.transform().position() + engine::Vec3(0, 2, 3);
}

// The lock test uses the same offset point that the missile steers at.
engine::Vec3 MoverGuideMissile::lockPoint(const engine::GameObject& target) const {
    return aimPoint(target);
}

void MoverGuideMissile::lockLost() {
    engine::require(GetComponent<engine::Rigidbody>(), "the missile's Rigidbody")
        ->setAngularVelocity(engine::Vec3(0));
}

void MoverGuideMissile::Reflect(engine::TypeBuilder<MoverGuideMissile>& t) {
    t.base<MoverMissileBase>();
}

}  // namespace game
