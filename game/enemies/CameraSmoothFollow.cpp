/*
 * Moves a camera in the physics step towards a point behind and above its target, while looking
 * ahead of that target.
 */
#include "game/enemies/CameraSmoothFollow.h"

#include "engine/core/Engine.h"

namespace game {

void CameraSmoothFollow::Reflect(engine::TypeBuilder<CameraSmoothFollow>& t) {
    t.field("Target", &CameraSmoothFollow::Target).field("Offset", &CameraSmoothFollow::Offset);
}

void CameraSmoothFollow::Start() {
    myTransform = &transform();
}

void CameraSmoothFollow::FixedUpdate() {
    if (!Target)
        return;
    const engine::Transform& target = Target->transform();
    engine::Transform& self = *myTransform;
    self.LookAt(target.position() + target.forward() * Offset.x);
    // Offset.z scales the height too: y 0.5 and z 10 give 10 behind and 5 above.
    const engine::Vec3 desired =
        target.position() + (-target.forward() + target.up() * Offset.y) * Offset.z;
    const float lag = engine::math::distance(self.position(), desired);
    // Lag 5 at a 0.02 s step gives fraction 0.1, a move of 0.5.
    self.setPosition(engine::math::lerp(self.position(), desired, lag * engine::Time::deltaTime()));
}

}  // namespace game
