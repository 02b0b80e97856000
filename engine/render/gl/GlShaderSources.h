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

/// Lit meshes, one instance per object: model matrix, colour and emission per instance, a main
/// texture, one directional light with its shadow map plus ambient, fog into the sky's haze.
/// Height-field terrain blends ground, rock and snow pictures by height and slope.
extern const ShaderSource kLitShader;
/// Depth from the sun for the shadow map: the lit shader's instances, positions only.
extern const ShaderSource kShadowShader;
/// The sky behind everything: one screen-filling triangle shaded by view direction, from the
/// haze at the horizon to the sky colour overhead, with the sun's disc and glow.
extern const ShaderSource kSkyShader;
/// The animated sea: a grid displaced by travelling waves in world space; in detail with
/// ripples, the sky's reflection by fresnel and a sun glint; fogged like the rest.
extern const ShaderSource kWaterShader;
/// Particles as camera-facing soft puffs: one instance per particle (position, size, colour),
/// blended over the scene or added to it.
extern const ShaderSource kParticleShader;

}  // namespace engine::gl
