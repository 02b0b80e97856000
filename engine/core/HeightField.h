#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A height-field grid as the rest of the engine reads it: resolution × resolution samples
/// 0..1, row by row along z, x fastest, spanning size.x along x and size.z along z, a sample of
/// 1.0 lying size.y above the grid's base.
struct HeightFieldView {
    int resolution = 2;
    Vec3 size{0};
    const std::vector<float>* heights = nullptr;
};

/// A component that carries a height field (the terrain collider); the mesh renderer draws the
/// ground from it without knowing the component's type.
class HeightFieldSource {
  public:
    virtual ~HeightFieldSource() = default;
    /// The grid as it is now.
    virtual HeightFieldView heightField() const = 0;
};

}  // namespace engine
