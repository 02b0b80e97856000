#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    // Rows of the matrix: clip = M p, and -w <= x, y, z <= w gives row3 +- row_i.
    const Mat4 t = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = t[3] + t[axis];
        planes_[axis * 2 + 1] = t[3] - t[axis];
    }
    for (Vec4& plane : planes_)
        plane /= glm::length(Vec3(plane));
}

bool Frustum::touches(const Vec3& center, float radius) const {
    for (const Vec4& plane : planes_)
        if (glm::dot(Vec3(plane), center) + plane.w < -radius)
            return false;
    return true;
}

}  // namespace engine
