#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The space a view-projection matrix sees (OpenGL clip space, -1..1 in depth), as six planes,
/// for leaving out what lies wholly outside it.
class Frustum {
  public:
    /// The frustum of a view-projection matrix.
    explicit Frustum(const Mat4& viewProjection);
    /// False when a sphere lies wholly outside (true when it may be seen).
    bool touches(const Vec3& center, float radius) const;

  private:
    // Each plane as (normal, distance): a point p is inside when dot(normal, p) + distance >= 0.
    Vec4 planes_[6];
};

}  // namespace engine
