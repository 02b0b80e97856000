/*
 * Draws scene depth as the sun sees it into a texture that a shadow sampler can compare against.
 * resize makes the texture and framebuffer and has to run before a pass; aim needs no GL calls but
 * takes its texel size from size_, so it belongs after resize. begin and end bracket the depth
 * pass and share one set of saved framebuffer and viewport values, so pairs cannot be nested.
 */
#include "engine/render/gl/GlShadowMap.h"

#include <epoxy/gl.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

GlShadowMap::~GlShadowMap() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (texture_)
        glDeleteTextures(1, &texture_);
}

void GlShadowMap::resize(int size) {
    if (size == size_ && texture_)
        return;
    size_ = size;
    if (!texture_)
        glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!framebuffer_)
        glGenFramebuffers(1, &framebuffer_);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // The framebuffer has depth only, so colour drawing and reading are turned off; some drivers
    // call it incomplete otherwise.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glClear(GL_DEPTH_BUFFER_BIT);
    end();
}

void GlShadowMap::aim(const Vec3& lightDir, const Vec3& focus, float reach) {
    const Vec3 dir = glm::normalize(lightDir);
    // With light almost straight down, a y up vector would be nearly parallel to it and lookAt
    // would have no usable sideways axis.
    const Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // Views from the sun about the origin, then moved to the focus in whole texels.
    const Mat4 view = glm::lookAtLH(-dir * (reach * 4), Vec3(0), up);
    // The square is 2 * reach wide: reach 32 and size 1024 give 0.0625 per texel, so an x of 10.1
    // drops to 10.0625. The fallback of 1 avoids dividing by zero before resize.
    const float texel = 2 * reach / float(size_ > 0 ? size_ : 1);
    Vec4 at = view * Vec4(focus, 1);
    at.x = std::floor(at.x / texel) * texel;
    at.y = std::floor(at.y / texel) * texel;
    const Mat4 projection = glm::orthoLH_NO(at.x - reach, at.x + reach, at.y - reach, at.y + reach,
                                            at.z - reach * 3, at.z + reach * 3);
    viewProjection_ = projection * view;
}

void GlShadowMap::bind() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &savedFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, savedViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
}

void GlShadowMap::begin() {
    bind();
    // glClear obeys the depth mask, so the mask must be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::end() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(savedFramebuffer_));
    glViewport(savedViewport_[0], savedViewport_[1], savedViewport_[2], savedViewport_[3]);
}

}  // namespace engine::gl
