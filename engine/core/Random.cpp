/*
 * Draws every random value from one shared generator, so a result depends on the seed and on all
 * draws made before it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& generator() {
    // Starts from a fixed seed, so runs that never call seed get the same sequence.
    static std::mt19937_64 g(1);
    return g;
}

// Own mapping from raw bits so results do not depend on the standard library's distributions.
double unit() {
    // Keeps the top 53 bits, as many as a double holds exactly; dividing by the largest such value
    // makes 1.0 reachable.
    return static_cast<double>(generator()() >> 11) / static_cast<double>((1ull << 53) - 1);
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    generator().seed(seed);
}

float Random::value() {
    return static_cast<float>(unit());
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit());
}

int Random::Range(int min, int max) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (max <= min)
        return min;
    // Widened to 64 bits because max - min can overflow an int. Range(3, 7) has span 4 and yields
    // 3 to 6.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator()() % span));
}

Vec3 Random::insideUnitSphere() {
    // Redraws points from the cube until one lies in the sphere, about two tries on average, so
    // the number of draws used varies.
    while (true) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

}  // namespace engine
