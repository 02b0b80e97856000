#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// Turns its object steadily about an axis of its own frame in game time: a look only (rotors,
/// propellers, radar dishes), with no effect on play.
class Spin : public Component {
  public:
    /// The axis, in the object's own frame.
    Vec3 axis{0, 1, 0};
    /// Degrees per second (negative: the other way).
    float degreesPerSecond = 720;

    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<Spin>& t);
};

}  // namespace engine
