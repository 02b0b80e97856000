#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {

// Shared by the lit and water fragment shaders: light, ambient and fog uniforms.
#define RF_LIGHT_UNIFORMS                                         \
    "uniform vec3 uLightDir;\n" /* direction the light travels */ \
    "uniform vec3 uLightColor;\n"                                 \
    "uniform vec3 uAmbient;\n"                                    \
    "uniform vec3 uFogColor;\n"                                   \
    "uniform float uFogDensity;\n"                                \
    "uniform vec3 uCameraPos;\n"                                  \
    "vec3 applyFog(vec3 color, vec3 worldPos) {\n"                \
    "    float d = length(worldPos - uCameraPos);\n"              \
    "    float f = exp(-uFogDensity * d);\n"                      \
    "    return mix(uFogColor, color, clamp(f, 0.0, 1.0));\n"     \
    "}\n"

}  // namespace

const ShaderSource kLitShader{"lit",
                              R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vHeight;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = normalize(transpose(inverse(mat3(model))) * aNormal);
    vUv = aUv;
    vColor = aColor;
    vHeight = aPosition.y;
    gl_Position = uViewProjection * world;
}
)",
                              RF_LIGHT_UNIFORMS R"(in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vHeight;
uniform sampler2D uTexture;
uniform float uTerrain;      // 1 for height-field terrain
uniform float uTerrainTop;   // local height of the highest sample
uniform vec3 uEmissive;      // light the surface gives off, as an sRGB colour
out vec4 fragColor;
// Colours are written as sRGB; light adds up in linear values.
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 toSrgb(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }
void main() {
    vec3 n = normalize(vNormal);
    // The texture is an sRGB texture: sampling gives linear values already.
    vec4 base = vec4(toLinear(vColor.rgb), vColor.a) * texture(uTexture, vUv);
    if (uTerrain > 0.5) {
        // Lower ground darker and greener, steep faces rocky, high ground lighter.
        float h = clamp(vHeight / max(uTerrainTop, 0.001), 0.0, 1.0);
        float steep = 1.0 - clamp(n.y, 0.0, 1.0);
        vec3 low = base.rgb * vec3(0.8, 0.85, 0.7);
        vec3 high = mix(base.rgb, vec3(1.0), 0.25);
        vec3 ground = mix(low, high, h);
        base.rgb = mix(ground, toLinear(vec3(0.45, 0.4, 0.36)), clamp(steep * 1.5, 0.0, 1.0));
    }
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 light = toLinear(uAmbient) + toLinear(uLightColor) * diffuse;
    vec3 lit = toSrgb(base.rgb * light + toLinear(uEmissive));
    fragColor = vec4(applyFog(lit, vWorldPos), base.a);
}
)"};

const ShaderSource kWaterShader{"water",
                                R"(layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform float uTime;
out vec3 vWorldPos;
out vec3 vNormal;
// Height and slope of the sum of a few travelling waves at a world point.
vec3 waves(vec2 p, float t) {
    vec3 sum = vec3(0.0);  // height, d/dx, d/dz
    vec2 dirs[3] = vec2[3](vec2(1.0, 0.3), vec2(-0.4, 1.0), vec2(0.7, -0.7));
    float lengths[3] = float[3](90.0, 55.0, 33.0);
    float heights[3] = float[3](0.9, 0.5, 0.25);
    for (int i = 0; i < 3; ++i) {
        vec2 d = normalize(dirs[i]);
        float k = 6.2831853 / lengths[i];
        float phase = k * dot(d, p) + t * sqrt(9.81 * k);
        sum.x += heights[i] * sin(phase);
        sum.yz += heights[i] * k * cos(phase) * d;
    }
    return sum;
}
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 w = waves(world.xz, uTime);
    world.y += w.x;
    vWorldPos = world.xyz;
    vNormal = normalize(vec3(-w.y, 1.0, -w.z));
    gl_Position = uViewProjection * world;
}
)",
                                RF_LIGHT_UNIFORMS R"(in vec3 vWorldPos;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uSkyColor;
uniform float uTime;
out vec4 fragColor;
void main() {
    // Fine ripples on top of the grid's waves.
    vec2 p = vWorldPos.xz;
    vec3 ripple = vec3(sin(p.x * 0.35 + uTime * 1.7) * 0.08, 0.0,
                       cos(p.y * 0.41 - uTime * 1.3) * 0.08);
    vec3 n = normalize(vNormal + ripple);
    vec3 toEye = normalize(uCameraPos - vWorldPos);
    float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 body = uColor.rgb * (uAmbient + uLightColor * diffuse);
    vec3 color = mix(body, uSkyColor, fresnel * 0.6);
    vec3 halfway = normalize(toEye - uLightDir);
    color += uLightColor * pow(max(dot(n, halfway), 0.0), 80.0) * 0.6;
    fragColor = vec4(applyFog(color, vWorldPos), uColor.a);
}
)"};

const ShaderSource kParticleShader{"particle",
                                   R"(layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorldPos;
void main() {
    vec3 world = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCenterSize.w;
    vCorner = aCorner;
    vColor = aColor;
    vWorldPos = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)",
                                   RF_LIGHT_UNIFORMS R"(in vec2 vCorner;
in vec4 vColor;
in vec3 vWorldPos;
out vec4 fragColor;
void main() {
    // A soft round puff inside the quad.
    float r = length(vCorner) * 2.0;
    float alpha = vColor.a * clamp(1.0 - r * r, 0.0, 1.0);
    if (alpha <= 0.003)
        discard;
    fragColor = vec4(applyFog(vColor.rgb, vWorldPos), alpha);
}
)"};

}  // namespace engine::gl
