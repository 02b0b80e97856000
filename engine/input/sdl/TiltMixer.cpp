/*
 * Eases the key tilt over time, then picks one source for the frame's tilt, turning shares of full
 * tilt into g.
 */
#include "engine/input/sdl/TiltMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

Vec3 TiltMixer::level(Vec2 share) {
    return {std::clamp(share.x, -1.0f, 1.0f) * kSideways,
            std::clamp(share.y, -1.0f, 1.0f) * kForward, -1.0f};
}

Vec3 TiltMixer::update(float dt) {
    // The keys ease even while another source wins. At 0.05 s a frame the step is 0.2, so a held
    // key reaches full tilt in five frames.
    const float step = kKeyRate * std::max(dt, 0.0f);
    keyShare_.x = approach(keyShare_.x, keys_.x, step);
    keyShare_.y = approach(keyShare_.y, keys_.y, step);
    if (sensor_)
        return *sensor_;
    if (std::abs(stick_.x) > kStickDeadZone || std::abs(stick_.y) > kStickDeadZone)
        return level(stick_);
    if (drag_ && (drag_->x != 0 || drag_->y != 0))
        return level(*drag_);
    return level(keyShare_);
}

}  // namespace engine
