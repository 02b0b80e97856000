#pragma once

#include "engine/core/Math.h"

namespace engine::gl {

/// The sun's depth picture of the ground around the view, for shadows: a depth texture with
/// comparison (a shadow sampler reads it filtered) in its own framebuffer, and the sun's
/// orthographic view of a square about the point the camera looks at.
class GlShadowMap {
  public:
    GlShadowMap() = default;
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    /// (Re)makes the depth texture of size x size texels; a 1-texel map lights everything.
    void resize(int size);
    /// The sun's view-projection for light travelling along lightDir over a square of half-size
    /// reach about focus; steps in whole texels so shadow edges hold still as the view moves.
    void aim(const Vec3& lightDir, const Vec3& focus, float reach);
    /// Binds the framebuffer and clears it for the depth pass (remembers the framebuffer and
    /// viewport to give back).
    void begin();
    /// Gives the framebuffer and viewport back.
    void end();

    /// The sun's view-projection (aim).
    const Mat4& lightViewProjection() const { return viewProjection_; }
    /// The depth texture.
    unsigned texture() const { return texture_; }
    /// Texels along a side.
    int size() const { return size_; }

  private:
    void bind();
    unsigned framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
    int savedFramebuffer_ = 0;
    int savedViewport_[4] = {0, 0, 0, 0};
    Mat4 viewProjection_{1};
};

}  // namespace engine::gl
