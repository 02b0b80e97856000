#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelData.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlParticles.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlShadowMap.h"

namespace engine {
class World;
class Camera;
class Frustum;
}  // namespace engine

namespace engine::gl {

/// What the last frame drew.
struct RenderStats {
    /// Draw calls of the scene's meshes, sea and particles.
    int drawCalls = 0;
    /// Draw calls of the sun's depth pass for the shadow map.
    int shadowDrawCalls = 0;
    /// Draw calls of the sky behind the scene.
    int skyDrawCalls = 0;
    /// Mesh copies drawn.
    int meshInstances = 0;
    /// Particles drawn.
    int particles = 0;
    /// Texels along a side of the sun's shadow map (0: no shadows this frame).
    int shadowMapSize = 0;
    /// Every draw call of the frame (the clear not counted).
    int totalDrawCalls() const { return drawCalls + shadowDrawCalls + skyDrawCalls; }
};

/// The scene look taken from the loaded scenes once a frame: sky, fog, ambient, the one
/// directional light and the terrain's layers.
struct SceneLighting {
    Vec3 skyColor{0.45f, 0.6f, 0.85f};
    /// The sky at the horizon: the fog's colour, or a pale sky colour without fog.
    Vec3 horizonColor{0.7f, 0.78f, 0.9f};
    Vec3 fogColor{0.5f};
    float fogDensity = 0;
    Vec3 ambient{0.35f};
    Vec3 lightDirection = glm::normalize(Vec3(0.3f, -1.0f, 0.5f));
    Vec3 lightColor{0.9f};
    TerrainGround terrainGround = TerrainGround::Sand;
    float snowLine = 2;
};

/// Draws the loaded scenes as the main camera sees them: the sky with its sun and haze behind
/// everything, lit meshes and model parts batched by mesh and texture (one instanced draw call
/// each), textures read as sRGB and lit in linear light, sun shadows from a shadow map (medium
/// and high quality), height-field terrain in blended ground, rock and snow pictures, the
/// animated sea on objects tagged "water", and particles as soft puffs (fewer at low quality).
class GlSceneRenderer {
  public:
    GlSceneRenderer() = default;
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;
    ~GlSceneRenderer();

    /// Builds the shaders (needs a current GL context); false with error.
    bool init(ShaderDialect dialect, std::string& error);
    /// Draws into the current framebuffer of width x height pixels; seconds drives the sea.
    void draw(World& world, int width, int height, float seconds);
    /// What the last draw issued.
    const RenderStats& stats() const { return stats_; }

    /// The look of the loaded scenes (render settings, first directional light).
    static SceneLighting lighting(World& world, const Camera* camera);

  private:
    /// Copies of one mesh with one texture, opaque or blended, casting shadows or not.
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        unsigned texture = 0;
        bool terrain = false;
        std::vector<MeshInstance> instances;
    };
    struct BatchKey {
        const Mesh* mesh;
        unsigned texture;
        bool blended;
        bool castsShadows;
        auto operator<=>(const BatchKey&) const = default;
    };
    struct WaterSurface {
        Mat4 model{1};
        Vec4 color{1};
    };
    void collect(World& world);
    void add(const MeshRenderer& renderer);
    void addModel(const MeshRenderer& renderer, const ModelData& model);
    std::shared_ptr<const Mesh> meshFor(const MeshRenderer& renderer);
    Batch& batchFor(const std::shared_ptr<const Mesh>& mesh, unsigned texture, bool blended,
                    bool castsShadows);
    void drawSky(const Mat4& viewProjection, const Vec3& eye);
    void drawShadows(const Camera& camera, RenderQuality quality);
    void bindTerrainLayers();
    void drawBatches(bool blended, const GlProgram& program, bool castersOnly, const Frustum& view);
    void drawWater(float seconds);
    void drawParticles(const Camera& camera);
    void setLighting(const GlProgram& program, const Vec3& cameraPosition) const;

    GlProgram lit_, shadow_, sky_, water_, particle_;
    GlResources resources_{true};
    GlShadowMap shadowMap_;
    GlParticles particles_;
    std::map<PrimitiveType, std::shared_ptr<const Mesh>> primitives_;
    std::shared_ptr<const Mesh> seaGrid_;
    /// The terrain's detail (sand, grass, rock, snow) and the particles' puff, made at init.
    Texture terrainDetail_, particlePuff_;
    unsigned skyArray_ = 0;
    std::map<BatchKey, Batch> batches_;
    std::vector<WaterSurface> waterSurfaces_;
    std::vector<MeshInstance> visible_;
    std::vector<Mat4> nodeWorld_;
    SceneLighting lighting_;
    int shadowTaps_ = 0;
    RenderStats stats_;
};

}  // namespace engine::gl
