/*
 * Turns emitters' particles into per-instance data and draws them as one quad repeated by
 * instancing. After init, a frame runs clear, then add for each emitter, then draw. A particle
 * takes two Vec4 entries, centre with size and then colour, so halving a list's length gives its
 * particle count. Both lists share one GPU buffer, the blended one at the front and the additive
 * one behind it.
 */
#include "engine/render/gl/GlParticles.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlProgram.h"

namespace engine::gl {

GlParticles::~GlParticles() {
    if (vertexArray_) {
        glDeleteVertexArrays(1, &vertexArray_);
        const GLuint buffers[2] = {corners_, instances_};
        glDeleteBuffers(2, buffers);
    }
}

void GlParticles::init() {
    // A unit quad of corners (-0.5..0.5) drawn once per particle.
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Attributes 1 and 2 step once per particle. Their pointers are left to drawList, because the
    // start offset differs between the two lists.
    for (int i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
}

void GlParticles::clear() {
    blended_.clear();
    additive_.clear();
}

void GlParticles::add(const ParticleSystem& emitter, bool sparse) {
    std::vector<Vec4>& list = emitter.additive ? additive_ : blended_;
    const float enlarge = sparse ? 1.4f : 1.0f;
    const auto& particles = emitter.particles();
    // Sparse picks count from the end of the list: of 5 particles it keeps 1 and 3, of 4 it keeps
    // 0 and 2. Losing one from the front therefore does not swap the visible half.
    for (std::size_t i = sparse ? particles.size() % 2 : 0; i < particles.size();
         i += sparse ? 2 : 1) {
        const Particle& p = particles[i];
        // The lower bound on lifetime avoids a division by zero.
        const float t = std::clamp(p.age / std::max(p.lifetime, 1e-3f), 0.0f, 1.0f);
        // sizeGrowth is the factor reached at the end of life: size 2 with growth 3 is 4 at half
        // life, or 5.6 when sparse.
        const float size = p.size * (1 + (emitter.sizeGrowth - 1) * t) * enlarge;
        Vec4 color{p.color.r, p.color.g, p.color.b, p.color.a};
        if (emitter.colorOverLifetime) {
            const Color& e = emitter.endColor;
            color = glm::mix(color, Vec4(e.r, e.g, e.b, e.a), t);
        } else {
            // Alpha stays whole until three quarters of the life, then falls to zero: at t = 0.9
            // the factor is 0.4.
            color.a *= std::clamp((1 - t) * 4, 0.0f, 1.0f);
        }
        list.push_back(Vec4(p.position, size));
        list.push_back(color);
    }
}

int GlParticles::draw(const GlProgram& program) {
    const std::size_t blended = blended_.size(), total = blended + additive_.size();
    if (total == 0)
        return 0;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Capacity counts Vec4 entries, not particles. Doubling the need spares a new allocation when
    // the count creeps up from frame to frame.
    if (total > capacity_) {
        capacity_ = total * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(Vec4)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(blended * sizeof(Vec4)), blended_.data());
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(blended * sizeof(Vec4)),
                    GLsizeiptr(additive_.size() * sizeof(Vec4)), additive_.data());
    // Smoke first, then the glow added over it.
    int calls = drawList(program, 0, blended / 2, false);
    calls += drawList(program, blended / 2, additive_.size() / 2, true);
    // The additive pass leaves its own blend function set, so ordinary alpha blending is put back
    // for later draws.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return calls;
}

int GlParticles::drawList(const GlProgram& program, std::size_t first, std::size_t count,
                          bool additive) {
    if (count == 0)
        return 0;
    // The list starts first particles into the buffer: the attributes point there.
    for (int i = 0; i < 2; ++i)
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(Vec4),
                              reinterpret_cast<void*>((first * 2 + std::size_t(i)) * sizeof(Vec4)));
    program.set("uAdditive", additive ? 1.0f : 0.0f);
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(count));
    return 1;
}

}  // namespace engine::gl
