#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

namespace engine::gl {

class GlProgram;

/// The particles of a frame as camera-facing puffs: each emitter's particles take their size
/// and colour for their age, into a blended list (smoke, dust, spray) and an additive one
/// (fire, sparks, flashes), drawn in one instanced call each.
class GlParticles {
  public:
    GlParticles() = default;
    GlParticles(const GlParticles&) = delete;
    GlParticles& operator=(const GlParticles&) = delete;
    ~GlParticles();

    /// Makes the buffers (needs a current GL context).
    void init();
    /// Empties the lists for a new frame.
    void clear();
    /// Adds an emitter's live particles; sparse keeps every other one, drawn larger.
    void add(const ParticleSystem& emitter, bool sparse);
    /// Draws both lists with program (in use; blending on, depth writes off); the draw calls.
    int draw(const GlProgram& program);
    /// Particles in the lists.
    int count() const { return int((blended_.size() + additive_.size()) / 2); }

  private:
    int drawList(const GlProgram& program, std::size_t first, std::size_t count, bool additive);
    unsigned vertexArray_ = 0, corners_ = 0, instances_ = 0;
    std::size_t capacity_ = 0;
    // Two entries per particle: centre and size, colour.
    std::vector<Vec4> blended_, additive_;
};

}  // namespace engine::gl
