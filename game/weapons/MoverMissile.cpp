/*
 * Flies the shared jittered flight without homing or acceleration, clearing the spin at each
 * physics step so that collisions or torque cannot keep it turning.
 */
#include "game/weapons/MoverMissile.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void MoverMissile::FixedUpdate() {
    flyWithJitter().setAngularVelocity(engine::Vec3(0));
}

void MoverMissile::Update() {
    selfDetonate();
}

void MoverMissile::Reflect(engine::TypeBuilder<MoverMissile>& t) {
    t.base<MoverMissileBase>();
}

}  // namespace game
