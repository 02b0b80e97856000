#include "game/weapons/MoverMYMissile.h"

namespace game {

void MoverMYMissile::FixedUpdate() {
    flyWithJitter();
    accelerate();
}

void MoverMYMissile::Update() {
    guidedUpdate();
}

engine::Vec3 MoverMYMissile::aimPoint(const engine::GameObject& target) const {
    // Two units above the target along its own up axis.
    return target.transform().position() + target.transform().up() * 2.0f;
}

void MoverMYMissile::Reflect(engine::TypeBuilder<MoverMYMissile>& t) {
    t.base<MoverMissileBase>();
}

}  // namespace game
