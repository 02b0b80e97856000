#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelData.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"

namespace engine {
class World;
class Camera;
}  // namespace engine

namespace engine::gl {

/// What the last frame drew.
struct RenderStats {
    /// Draw calls issued (the clear not counted).
    int drawCalls = 0;
    /// Mesh copies drawn.
    int meshInstances = 0;
    /// Particles drawn.
    int particles = 0;
};

/// The scene look taken from the loaded scenes once a frame: sky, fog, ambient and the one
/// directional light.
struct SceneLighting {
    Vec3 skyColor{0.45f, 0.6f, 0.85f};
    Vec3 fogColor{0.5f};
    float fogDensity = 0;
    Vec3 ambient{0.35f};
    Vec3 lightDirection = glm::normalize(Vec3(0.3f, -1.0f, 0.5f));
    Vec3 lightColor{0.9f};
};

/// Draws the loaded scenes as the main camera sees them: the sky colour behind everything,
/// lit meshes and model parts batched by mesh and texture (one instanced draw call each),
/// textures read as sRGB and lit in linear light, height-field
/// terrain, the animated sea on objects tagged "water", and particles as camera-facing quads.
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
    /// Copies of one mesh with one texture, opaque or blended.
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        unsigned texture = 0;
        bool terrain = false;
        /// Light the surface gives off (a model material's emission).
        Vec3 emissive{0};
        std::vector<MeshInstance> instances;
    };
    struct BatchKey {
        const Mesh* mesh;
        unsigned texture;
        bool blended;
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
    void drawBatches(bool blended);
    void drawWater(float seconds);
    void drawParticles(const Camera& camera);
    void setLighting(const GlProgram& program, const Vec3& cameraPosition) const;

    GlProgram lit_, water_, particle_;
    GlResources resources_{true};
    std::map<PrimitiveType, std::shared_ptr<const Mesh>> primitives_;
    std::shared_ptr<const Mesh> seaGrid_;
    unsigned particleArray_ = 0, particleCorners_ = 0, particleInstances_ = 0;
    std::size_t particleCapacity_ = 0;
    std::map<BatchKey, Batch> batches_;
    std::vector<WaterSurface> waterSurfaces_;
    std::vector<Vec4> particleData_;
    std::vector<Mat4> nodeWorld_;
    SceneLighting lighting_;
    RenderStats stats_;
};

}  // namespace engine::gl
