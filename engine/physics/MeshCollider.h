#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A triangle mesh collider in the object's own frame. A mesh is for static and kinematic
/// objects; with convex set it is the convex hull of its vertices and may move freely.
class MeshCollider : public Collider {
  public:
    /// Vertex positions.
    std::vector<Vec3> vertices;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;
    /// Uses the convex hull of the vertices (works on dynamic bodies).
    bool convex = false;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<MeshCollider>& t);
};

}  // namespace engine
