/*
 * Holds the GLSL text of the mesh, shadow depth, sky, sea and particle programs, each a name with
 * a vertex and a fragment source. Common functions are macros that paste string literals in front
 * of a stage's own text, so the haze colour is computed alike wherever it is used.
 * RF_LIGHT_UNIFORMS already contains RF_HAZE, so a stage takes one or the other; both would define
 * the same functions twice. Meshes work out fog per vertex, while the sea and particles do so per
 * fragment. No #version line is in the texts; one that allows layout locations must precede them.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {

// The sun and the fog, for either stage: the fog fades into the sky's haze (brighter towards
// the sun), so distant ground meets the sky at the horizon in one colour. Colours are sRGB.
#define RF_HAZE                                                                           \
    "uniform vec3 uLightDir;\n" /* direction the light travels */                         \
    "uniform vec3 uLightColor;\n"                                                         \
    "uniform float uFogDensity;\n"                                                        \
    "uniform vec3 uCameraPos;\n"                                                          \
    "uniform vec3 uHorizonColor;\n"                                                       \
    "vec3 sunTint() { return clamp(uLightColor, 0.0, 1.0); }\n"                           \
    "vec3 haze(vec3 dir) {\n"                                                             \
    "    float s = max(dot(dir, -uLightDir), 0.0);\n"                                     \
    "    return mix(uHorizonColor, sunTint(), pow(s, 8.0) * 0.35);\n"                     \
    "}\n"                                                                                 \
    "float fogFactor(vec3 worldPos) {\n"                                                  \
    "    return clamp(exp(-uFogDensity * length(worldPos - uCameraPos)), 0.0, 1.0);\n"    \
    "}\n" /* The haze seen towards a point and how much of the point shows through it. */ \
    "vec4 fogAt(vec3 worldPos) {\n"                                                       \
    "    return vec4(haze(normalize(worldPos - uCameraPos)), fogFactor(worldPos));\n"     \
    "}\n"

// Shared by the fragment shaders: the haze, ambient light and the sky's colours (sRGB; the
// lights also as linear values).
#define RF_LIGHT_UNIFORMS                                                                   \
    RF_HAZE                                                                                 \
    "uniform vec3 uAmbient;\n"                                                              \
    "uniform vec3 uAmbientLinear;\n"                                                        \
    "uniform vec3 uLightLinear;\n"                                                          \
    "uniform vec3 uSkyColor;\n"                                                             \
    "vec3 applyFog(vec3 color, vec3 worldPos) {\n"                                          \
    "    vec4 fog = fogAt(worldPos);\n"                                                     \
    "    return mix(fog.rgb, color, fog.a);\n"                                              \
    "}\n"                                                                                   \
    "vec3 skyColor(vec3 dir) {\n"                                                           \
    "    float up = dir.y;\n"                                                               \
    "    vec3 c = mix(haze(dir), uSkyColor, 1.0 - pow(1.0 - clamp(up, 0.0, 1.0), 10.0));\n" \
    "    float s = max(dot(dir, -uLightDir), 0.0);\n"                                       \
    "    c += sunTint() * pow(s, 200.0) * 0.6;\n"                                           \
    "    c = mix(c, vec3(1.0, 0.98, 0.92), smoothstep(0.9993, 0.9996, s));\n"               \
    "    return c;\n"                                                                       \
    "}\n"                                                                                   \
    "vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }\n"                 \
    "vec3 toSrgb(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }\n"

// The per-instance model matrix of the lit and shadow shaders (GlResources' instance layout),
// read as the matrix model.
#define RF_INSTANCE_MODEL                     \
    "layout(location = 3) in vec4 aModel0;\n" \
    "layout(location = 4) in vec4 aModel1;\n" \
    "layout(location = 5) in vec4 aModel2;\n" \
    "layout(location = 6) in vec4 aModel3;\n" \
    "mat4 instanceModel() { return mat4(aModel0, aModel1, aModel2, aModel3); }\n"

}  // namespace

const ShaderSource kLitShader{"lit",
                              RF_INSTANCE_MODEL RF_HAZE R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec3 vLocal;
out vec4 vShadowPos;
out vec4 vFog;
void main() {
    mat4 model = instanceModel();
    vec4 world = model * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = normalize(transpose(inverse(mat3(model))) * aNormal);
    vUv = aUv;
    vColor = aColor;
    vEmission = aEmission.rgb;
    vLocal = aPosition;
    vShadowPos = uLightViewProjection * world;
    // Fog changes slowly over a triangle: taken at the corners and blended between them.
    vFog = fogAt(world.xyz);
    gl_Position = uViewProjection * world;
}
)",
                              RF_LIGHT_UNIFORMS R"(in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec3 vLocal;
in vec4 vShadowPos;
in vec4 vFog;
uniform sampler2D uTexture;
uniform sampler2D uTerrainDetail;  // each terrain layer's light and dark, one a channel
uniform sampler2DShadow uShadowMap;
uniform float uTerrain;      // 1 for height-field terrain
uniform float uTerrainTop;   // local height of the highest sample
uniform float uSnowLine;     // share of the top above which snow lies
uniform vec4 uGroundChannel; // the detail's channel of the flat ground
uniform float uShadows;      // 0 none, 1 one filtered tap, 2 four
uniform float uShadowTexel;  // one texel of the shadow map, in its 0..1 coordinates
out vec4 fragColor;
// 1 where the sun reaches, 0 in shadow; filtered taps soften the edge.
float sunLight(vec3 n) {
    if (uShadows < 0.5)
        return 1.0;
    vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    // Faces turned from the sun need a larger bias against self-shadowing.
    p.z -= 0.0008 + 0.0025 * (1.0 - abs(dot(n, uLightDir)));
    if (uShadows < 1.5)
        return texture(uShadowMap, p);
    float d = uShadowTexel * 1.5;
    return 0.25 * (texture(uShadowMap, p + vec3(-d, -d, 0.0)) +
                   texture(uShadowMap, p + vec3(d, -d, 0.0)) +
                   texture(uShadowMap, p + vec3(-d, d, 0.0)) +
                   texture(uShadowMap, p + vec3(d, d, 0.0)));
}
// The terrain's pictures, tiled in world space and blended: the map's ground below, rock on
// slopes and high ground, snow above the snow line; the colour tints the ground.
vec3 terrainColor(vec3 n, vec3 tint) {
    // Two samples of the detail: a fine one, and a broad one whose lighter and darker patches
    // break up the fine one's tiling.
    vec4 fine = texture(uTerrainDetail, vWorldPos.xz / 14.0) - 0.5;
    float patches = dot(texture(uTerrainDetail, vWorldPos.xz / 173.0) - 0.5, uGroundChannel);
    vec3 ground = tint * (1.0 + 0.9 * dot(fine, uGroundChannel) + 0.5 * patches);
    vec3 rock = vec3(0.26, 0.19, 0.13) * (1.0 + 1.2 * fine.b);
    vec3 snow = vec3(0.84, 0.88, 0.97) * (1.0 + 0.35 * fine.a);
    float h = clamp(vLocal.y / max(uTerrainTop, 0.001), 0.0, 1.0);
    float steep = 1.0 - clamp(n.y, 0.0, 1.0);
    // Rock on faces steeper than about 45 degrees, and breaking through on the high ground.
    float toRock = clamp(smoothstep(0.25, 0.45, steep) +
                         0.8 * smoothstep(0.7, 0.95, h + patches * 0.6), 0.0, 1.0);
    float toSnow = smoothstep(uSnowLine - 0.05, uSnowLine + 0.05, h + patches * 0.3) *
                   (1.0 - smoothstep(0.2, 0.45, steep));
    return mix(mix(ground, rock, toRock), snow, toSnow);
}
void main() {
    vec3 n = normalize(vNormal);
    // The texture is an sRGB texture: sampling gives linear values already.
    vec4 base = vec4(toLinear(vColor.rgb), vColor.a) * texture(uTexture, vUv);
    if (uTerrain > 0.5) {
        base.rgb = terrainColor(n, base.rgb);
        // Gentle dunes and ridges are lit as if twice as steep, so their relief shows.
        float relief = mix(2.0, 1.0, smoothstep(0.0, 0.15, 1.0 - n.y));
        n = normalize(vec3(n.x * relief, n.y, n.z * relief));
    }
    float diffuse = max(dot(n, -uLightDir), 0.0) * sunLight(n);
    // Sky light from above, a little bounce from below.
    vec3 ambient = uAmbientLinear * (0.8 + 0.2 * n.y);
    vec3 light = ambient + uLightLinear * diffuse;
    vec3 lit = toSrgb(base.rgb * light + toLinear(vEmission));
    fragColor = vec4(mix(vFog.rgb, lit, vFog.a), base.a);
}
)"};

// Places each vertex by the same product as vShadowPos in the lit shader: light matrix, instance
// matrix, position. Both programs must get the same uLightViewProjection, or the depths compared
// in sunLight belong to different places and shadows shift. Position and matrix keep the attribute
// locations they have in the lit shader (0 and 3 to 6), so one vertex layout can feed both. The
// depth comes from gl_Position; the constant white output carries no information. No texture is
// read here, so a mesh with transparent texels casts the shadow of its whole shape.
const ShaderSource kShadowShader{"shadow",
                                 RF_INSTANCE_MODEL R"(layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * instanceModel() * vec4(aPosition, 1.0);
}
)",
                                 R"(out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)"};

// Needs no vertex data: gl_VertexID 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), a
// triangle that covers the screen with its excess clipped. Depth lands at exactly 1, so against a
// depth buffer cleared to 1 a depth test must accept equal values. The far-plane point is divided
// by w before interpolation, and the view ray is normalized per pixel; uCameraPos must be the eye
// of the inverted matrix or the rays tilt. In skyColor, a ray with dir.y 0.1 is already about 65%
// uSkyColor (1 - 0.9^10), while rays at or below the horizon start from pure haze.
const ShaderSource kSkyShader{"sky",
                              R"(uniform mat4 uInverseViewProjection;
out vec3 vFar;
void main() {
    // One triangle over the whole screen, at the far plane.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vFar = far.xyz / far.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)",
                              RF_LIGHT_UNIFORMS R"(in vec3 vFar;
out vec4 fragColor;
void main() {
    fragColor = vec4(skyColor(normalize(vFar - uCameraPos)), 1.0);
}
)"};

// Waves are evaluated at world x and z, so neighbouring surfaces drawn with one uTime meet without
// a step, and the height is added after uModel, so scaling an object does not scale its waves. The
// largest rise is 0.9 + 0.5 + 0.25 = 1.65. Longer waves travel faster, as in deep water: length 90
// gives a period near 7.6 seconds. The ripples only tilt the normal and move no vertex. Taking abs
// of reflected.y keeps a ray that dips below the horizon in the sky. Looking straight down, the
// sky's share is 0.02 * 1.6 = 0.032; at grazing angles it stops at 0.85.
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
uniform float uTime;
uniform float uDetail;  // 0: simple water, 1: ripples, sky reflection and sun glint
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPos - vWorldPos);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 body = uColor.rgb * (uAmbient + uLightColor * diffuse);
    if (uDetail < 0.5) {
        float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
        fragColor = vec4(applyFog(mix(body, uSkyColor, fresnel * 0.5), vWorldPos), uColor.a);
        return;
    }
    // Fine ripples on top of the grid's waves: four small trains at odd angles and lengths, so
    // no regular pattern shows.
    vec2 p = vWorldPos.xz;
    vec2 slope = vec2(0.0);
    slope += vec2(0.8, 0.6) * cos(dot(p, vec2(0.8, 0.6)) * 0.61 + uTime * 2.1);
    slope += vec2(-0.5, 0.87) * cos(dot(p, vec2(-0.5, 0.87)) * 0.93 - uTime * 2.7);
    slope += vec2(0.97, -0.26) * cos(dot(p, vec2(0.97, -0.26)) * 1.37 + uTime * 3.3);
    slope += vec2(-0.2, -0.98) * cos(dot(p, vec2(-0.2, -0.98)) * 2.11 + uTime * 4.1);
    n = normalize(n + vec3(slope.x, 0.0, slope.y) * 0.035);
    float facing = max(dot(n, toEye), 0.0);
    float fresnel = 0.02 + 0.98 * pow(1.0 - facing, 5.0);
    vec3 reflected = reflect(-toEye, n);
    reflected.y = abs(reflected.y);
    vec3 sky = skyColor(reflected);
    vec3 color = mix(body, sky, clamp(fresnel * 1.6, 0.0, 0.85));
    // The sun's glint: a sharp highlight and a broad sheen around it.
    float sun = max(dot(reflected, -uLightDir), 0.0);
    color += sunTint() * (pow(sun, 400.0) * 2.5 + pow(sun, 40.0) * 0.25);
    fragColor = vec4(applyFog(color, vWorldPos), uColor.a);
}
)"};

// Spans the quad along the camera's right and up vectors so it faces the view. Corners are
// expected from -0.5 to 0.5, since adding 0.5 makes them texture coordinates; aCenterSize.w is
// then the full side length. Only the puff's alpha is read, and fragments it leaves almost empty
// are dropped. Fog works differently per blend mode: additive particles fade by alpha, because
// mixing in haze would add its light to the background. At a fog factor of 0.5, alpha 0.4 becomes
// 0.2 there, while a normal puff keeps 0.4 and turns half haze-coloured. uAdditive must therefore
// agree with the blend function set.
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
uniform sampler2D uPuff;
uniform float uAdditive;  // 1: the colour adds light (blended with source alpha, one)
out vec4 fragColor;
void main() {
    // A soft, ragged puff: the picture's coverage shapes the quad.
    float alpha = vColor.a * texture(uPuff, vCorner + 0.5).a;
    if (alpha <= 0.003)
        discard;
    if (uAdditive > 0.5)
        fragColor = vec4(vColor.rgb, alpha * fogFactor(vWorldPos));
    else
        fragColor = vec4(applyFog(vColor.rgb, vWorldPos), alpha);
}
)"};

}  // namespace engine::gl
