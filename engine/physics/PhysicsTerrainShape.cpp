#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <limits>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// A height field of float samples, y up, whose contact test first looks at the grid points
// under a box: when their heights all lie above or below the box, no triangle Bullet would visit
// can reach into it, so the walk over the cells is left out. Bodies flying over the ground are
// tested against it in every step.
class FloatTerrainShape : public btHeightfieldTerrainShape {
  public:
    FloatTerrainShape(int size, const float* heights, float minHeight, float maxHeight)
        : btHeightfieldTerrainShape(size, size, heights, minHeight, maxHeight, 1, false) {}

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override {
        if (pointsReach(aabbMin[1], aabbMax[1], aabbMin, aabbMax))
            btHeightfieldTerrainShape::processAllTriangles(callback, aabbMin, aabbMax);
    }

  private:
    // The grid points of the cells Bullet's walk visits (its own range, worked out as it does),
    // their heights as its triangles carry them, against the box's height range.
    bool pointsReach(btScalar bottom, btScalar top, const btVector3& aabbMin,
                     const btVector3& aabbMax) const {
        btVector3 inverse(1.f / m_localScaling[0], 1.f / m_localScaling[1],
                          1.f / m_localScaling[2]);
        btVector3 localMin = aabbMin * inverse;
        btVector3 localMax = aabbMax * inverse;
        localMin += m_localOrigin;
        localMax += m_localOrigin;
        int low[3], high[3];
        quantizeWithClamp(low, localMin, 0);
        quantizeWithClamp(high, localMax, 1);
        int startX = std::max(0, low[0] - 1), endX = std::min(m_heightStickWidth - 1, high[0] + 1);
        int startZ = std::max(0, low[2] - 1), endZ = std::min(m_heightStickLength - 1, high[2] + 1);
        if (startX >= endX || startZ >= endZ)
            return false;  // no cell to visit
        btScalar least = std::numeric_limits<btScalar>::infinity(), most = -least;
        for (int z = startZ; z <= endZ; ++z) {
            for (int x = startX; x <= endX; ++x) {
                btScalar h = m_heightfieldDataFloat[z * m_heightStickWidth + x];
                least = std::min(least, h);
                most = std::max(most, h);
            }
        }
        // A triangle's height range lies within that of all the points; Bullet keeps a triangle
        // whose range overlaps the box's.
        least = (least - m_localOrigin[1]) * m_localScaling[1];
        most = (most - m_localOrigin[1]) * m_localScaling[1];
        return !(least > top || most < bottom);
    }
};

}  // namespace

std::unique_ptr<btHeightfieldTerrainShape> makeTerrainShape(int size, const float* heights,
                                                            float minHeight, float maxHeight) {
    return std::make_unique<FloatTerrainShape>(size, heights, minHeight, maxHeight);
}

}  // namespace engine
