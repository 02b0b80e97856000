#pragma once

#include <functional>
#include <vector>

#include "engine/core/HeightField.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A height-field ground. Its grid starts at the object's position (plus center) and spans
/// size.x along x and size.z along z; a height sample h (0..1) lies at h × size.y above it.
class TerrainCollider : public Collider, public HeightFieldSource {
  public:
    /// Samples per side (at least 2).
    int resolution = 2;
    /// Extent along x, the height of sample 1.0 along y, extent along z.
    Vec3 size{100, 10, 100};
    /// resolution × resolution samples 0..1, row by row along z, x fastest.
    std::vector<float> heights;

    /// Fills heights from a function of local (x, z) returning a world height 0..size.y.
    void setHeightFunction(const std::function<float(float x, float z)>& heightAt);
    /// Ground height above the grid's base at local (x, z), bilinear between samples.
    float SampleHeight(float x, float z) const;
    /// The grid for the renderer.
    HeightFieldView heightField() const override { return {resolution, size, &heights}; }

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<TerrainCollider>& t);
};

}  // namespace engine
