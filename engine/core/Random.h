#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// The run's one seeded random generator.
class Random {
  public:
    /// Restarts the generator from seed.
    static void seed(std::uint64_t seed);
    /// Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    /// Uniform int in [min, max), the upper end excluded; min when max <= min.
    static int Range(int min, int max);
    /// Uniform float in [0, 1].
    static float value();
    /// Uniform point inside the unit sphere.
    static Vec3 insideUnitSphere();
};

}  // namespace engine
