#pragma once

namespace engine::gl {

/// Bodies of the renderer's shaders, without a version line: the same text compiles as GLSL
/// 3.30 core on the desktop and as GLSL ES 3.00 on phones (GlProgram adds the header).
struct ShaderSource {
    /// A short name for error messages.
    const char* name;
    const char* vertex;
    const char* fragment;
};

/// Lit meshes, one instance per object: model matrix and colour per instance, a main texture,
/// one directional light plus ambient, exponential fog. Height-field terrain takes a tint by
/// height and slope.
extern const ShaderSource kLitShader;
/// The animated sea: a grid displaced by travelling waves in world space, lit with a sky
/// reflection and a sun glint, fogged like the rest.
extern const ShaderSource kWaterShader;
/// Particles as camera-facing quads: one instance per particle (position, size, colour).
extern const ShaderSource kParticleShader;

}  // namespace engine::gl
