/*
 * Draws the 3D scene from the world's objects. init builds the shaders and shared pictures once;
 * draw then works out the lighting, collects what is visible in the world, and renders in a fixed
 * order: shadow map, opaque batches, water, sky, blended batches, particles. Renderers that agree
 * in mesh, texture, blending and shadow casting share a batch and go out in one instanced call.
 * Lighting, batches and shadow settings are members filled early in draw and read by the later
 * passes, so the order of the steps matters.
 */
#include "engine/render/gl/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ModelPose.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SurfaceTextures.h"

namespace engine::gl {
namespace {

constexpr int kSeaGridCells = 128;
constexpr int kSurfaceTextureSize = 128;
// Texture units of the lit shader's pictures.
constexpr int kDetailUnit = 1, kShadowUnit = 2;

// Shadow map texels along a side and half-size of the shadowed square about the view, by
// quality.
struct ShadowReach {
    int size;
    float reach;
    // Handed to the lit shader as uShadows; 0 turns the shadow pass off.
    int taps;
};
// Medium spreads 1024 texels over 440 units, about 0.43 units each; High spreads 2048 over 640,
// about 0.31. Low keeps a side of 1 rather than 0, because draw divides by the map's size.
ShadowReach shadowReach(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Low:
            return {1, 1, 0};
        case RenderQuality::Medium:
            return {1024, 220, 1};
        case RenderQuality::High:
            return {2048, 320, 2};
    }
    return {1, 1, 0};
}

// The channel of the terrain detail that holds the ground's layer.
Vec4 groundChannel(TerrainGround ground) {
    switch (ground) {
        case TerrainGround::Grass:
            return {0, 1, 0, 0};
        case TerrainGround::Snow:
            return {0, 0, 0, 1};
        case TerrainGround::Sand:
            break;
    }
    return {1, 0, 0, 0};
}

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

Vec4 rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The object named name at any depth below parent (the first in child order), or null.
const Transform* findBelow(const Transform& parent, const std::string& name) {
    // A child's whole subtree is searched before the next child, so a match below the first child
    // wins over the second child itself.
    for (const Transform* child : parent.children()) {
        if (child->gameObject().name() == name)
            return child;
        if (const Transform* found = findBelow(*child, name))
            return found;
    }
    return nullptr;
}

// A flat grid over the plane primitive's footprint (10 x 10 about the origin), fine enough for
// the sea's waves to bend it.
Mesh seaGrid() {
    Mesh grid;
    const int n = kSeaGridCells;
    // One more vertex than cells along each side: 129 x 129 vertices for 128 x 128 cells, with x =
    // 0 at -5, x = 64 at 0 and x = 128 at 5.
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            grid.positions.push_back(
                {-5.0f + 10.0f * float(x) / n, 0, -5.0f + 10.0f * float(z) / n});
            grid.normals.push_back({0, 1, 0});
            grid.uvs.push_back({float(x) / n, float(z) / n});
        }
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // Vertices lie row by row, so the next row starts n + 1 further on. For z = 1 and x =
            // 0 the corners are a = 129, b = 130, c = 258 and d = 259, and the two triangles share
            // the edge from b to c.
            const std::uint32_t a = z * (n + 1) + x, b = a + 1, c = a + (n + 1), d = c + 1;
            grid.indices.insert(grid.indices.end(), {a, c, b, b, c, d});
        }
    }
    return grid;
}

// Types without a case of their own become a box. meshFor deals with None and Heightfield before
// calling this.
Mesh primitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return Mesh::sphere();
        case PrimitiveType::Cylinder:
            return Mesh::cylinder();
        case PrimitiveType::Cone:
            return Mesh::cone();
        case PrimitiveType::Plane:
            return Mesh::plane();
        default:
            return Mesh::box();
    }
}

}  // namespace

GlSceneRenderer::~GlSceneRenderer() {
    if (skyArray_)
        glDeleteVertexArrays(1, &skyArray_);
}

bool GlSceneRenderer::init(ShaderDialect dialect, std::string& error) {
    // The chain stops at the first program that fails, so error holds that program's message.
    if (!lit_.build(kLitShader, dialect, error) || !shadow_.build(kShadowShader, dialect, error) ||
        !sky_.build(kSkyShader, dialect, error) || !water_.build(kWaterShader, dialect, error) ||
        !particle_.build(kParticleShader, dialect, error))
        return false;
    seaGrid_ = std::make_shared<const Mesh>(seaGrid());
    terrainDetail_ = std::make_shared<const TextureData>(makeTerrainDetail(kSurfaceTextureSize));
    particlePuff_ = std::make_shared<const TextureData>(makeParticlePuff(kSurfaceTextureSize));
    particles_.init();
    // The sky's triangle needs no vertex data, but a vertex array must be bound to draw.
    glGenVertexArrays(1, &skyArray_);
    shadowMap_.resize(1);
    return true;
}

// Layers the look of the frame: defaults first, then the camera's background as the sky, then the
// render settings where there are any. The sun is the first enabled directional light on an active
// object, in world order; later ones are ignored.
SceneLighting GlSceneRenderer::lighting(World& world, const Camera* camera) {
    SceneLighting look;
    if (camera)
        look.skyColor = rgb(camera->backgroundColor);
    // Without fog the horizon is the sky moved 40 percent towards white: a channel of 0.5 becomes
    // 0.7.
    look.horizonColor = glm::mix(look.skyColor, Vec3(1), 0.4f);
    if (const RenderSettings* settings = RenderSettings::current()) {
        look.skyColor = rgb(settings->skyColor);
        look.ambient = rgb(settings->ambientLight);
        look.fogColor = rgb(settings->fogColor);
        look.fogDensity = settings->fog ? settings->fogDensity : 0.0f;
        // With fog on, the horizon takes the fog colour, so distant ground fades into a matching
        // sky.
        look.horizonColor = settings->fog ? look.fogColor : glm::mix(look.skyColor, Vec3(1), 0.4f);
        look.terrainGround = settings->terrainGround;
        look.snowLine = settings->snowLine;
    }
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy() || object->destroyed())
            continue;
        const Light* light = object->GetComponent<Light>();
        if (light && light->enabled() && light->type == LightType::Directional) {
            look.lightDirection = object->transform().forward();
            look.lightColor = rgb(light->color) * light->intensity;
            break;
        }
    }
    return look;
}

// Null means there is nothing to draw, which add checks for. A heightfield hands out its own data,
// while the other types are built on first use and kept.
std::shared_ptr<const Mesh> GlSceneRenderer::meshFor(const MeshRenderer& renderer) {
    if (renderer.mesh == PrimitiveType::None)
        return nullptr;
    if (renderer.mesh == PrimitiveType::Heightfield)
        return renderer.meshData();
    // Every renderer of a primitive shares one mesh, so they batch into one draw call.
    auto& shared = primitives_[renderer.mesh];
    if (!shared)
        shared = std::make_shared<const Mesh>(primitive(renderer.mesh));
    return shared;
}

GlSceneRenderer::Batch& GlSceneRenderer::batchFor(const std::shared_ptr<const Mesh>& mesh,
                                                  unsigned texture, bool blended,
                                                  bool castsShadows) {
    // Looking up a new key creates an empty batch, which is filled in below. The batch holds the
    // mesh alive, so the address in the key cannot pass to another mesh while the batch exists.
    Batch& batch = batches_[BatchKey{mesh.get(), texture, blended, castsShadows}];
    if (!batch.mesh) {
        batch.mesh = mesh;
        batch.texture = texture;
    }
    return batch;
}

void GlSceneRenderer::add(const MeshRenderer& renderer) {
    GameObject& object = renderer.gameObject();
    const Mat4 model = object.transform().localToWorldMatrix();
    const Vec4 color = rgba(renderer.material.color);
    // Water leaves before any batching: it takes only the transform and colour from the renderer,
    // and so casts no shadow and is not culled.
    if (object.CompareTag("water")) {
        waterSurfaces_.push_back({model, color});
        return;
    }
    if (renderer.model) {
        // A model that cannot be read leaves the renderer's own mesh in its place.
        if (std::shared_ptr<const ModelData> data = ModelLibrary::get(renderer.model.name)) {
            addModel(renderer, *data);
            return;
        }
    }
    std::shared_ptr<const Mesh> mesh = meshFor(renderer);
    if (!mesh || mesh->indices.empty())
        return;
    const unsigned texture = resources_.texture(renderer.material.mainTexture);
    // Alpha just under 1 still counts as opaque, so small rounding errors do not move a solid
    // object into the blended pass.
    Batch& batch = batchFor(mesh, texture, color.a < 0.999f, renderer.castShadows);
    batch.terrain = renderer.mesh == PrimitiveType::Heightfield;
    batch.instances.push_back({model, color, rgba(renderer.material.emission)});
}

// Places each node of a model and adds its parts to the batches. A node reads its parent's matrix
// and hidden flag, so parents must stand before their children in the node list.
void GlSceneRenderer::addModel(const MeshRenderer& renderer, const ModelData& model) {
    const Transform& root = renderer.gameObject().transform();
    const Mat4 rootMatrix = root.localToWorldMatrix();
    const ModelPose pose = ModelPose::of(model, renderer.gameObject());
    // A member reused as scratch space; its contents matter only during this call.
    nodeWorld_.resize(model.nodes.size());
    std::vector<bool> hidden(model.nodes.size(), false);
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        const bool hasParent = node.parent >= 0;
        const Transform* standIn = node.name.empty() ? nullptr : findBelow(root, node.name);
        // An object of the node's name stands in for the node's own transform; an inactive one
        // hides its piece and everything below it.
        nodeWorld_[i] = standIn ? standIn->localToWorldMatrix()
                                : (hasParent ? nodeWorld_[std::size_t(node.parent)] : rootMatrix) *
                                      pose.local(model, i);
        hidden[i] = (hasParent && hidden[std::size_t(node.parent)]) ||
                    (standIn && !standIn->gameObject().activeInHierarchy());
        if (hidden[i])
            continue;
        for (const ModelPart& part : node.parts) {
            if (!part.mesh || part.mesh->indices.empty())
                continue;
            // A negative index means the part has no material, and the default one is used.
            const ModelMaterial material =
                part.material >= 0 ? model.materials[std::size_t(part.material)] : ModelMaterial{};
            // The renderer's colour tints the material: 0.5 over a base of 0.8 gives 0.4. Alpha
            // multiplies too, so fading the renderer fades every part and moves it into the
            // blended pass.
            const Vec4 color = rgba(renderer.material.color) * rgba(material.baseColor);
            // The material's own picture comes first, and the renderer's is the fallback.
            const unsigned texture = resources_.texture(
                material.baseTexture ? material.baseTexture : renderer.material.mainTexture);
            // The stronger glow wins in each channel rather than the sum: 0.2 and 0.6 give 0.6.
            const Vec4 emission =
                glm::max(Vec4(material.emissive, 1), rgba(renderer.material.emission));
            batchFor(part.mesh, texture, color.a < 0.999f, renderer.castShadows)
                .instances.push_back({nodeWorld_[i], color, emission});
        }
    }
}

void GlSceneRenderer::collect(World& world) {
    // Batches are emptied, not removed, so those used again keep their instance storage from frame
    // to frame.
    for (auto& [key, batch] : batches_)
        batch.instances.clear();
    waterSurfaces_.clear();
    particles_.clear();
    const bool sparseParticles = renderQuality() == RenderQuality::Low;
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy() || object->destroyed())
            continue;
        for (const auto& component : object->components()) {
            if (!component->enabled())
                continue;
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get()))
                add(*renderer);
            else if (const auto* emitter = dynamic_cast<const ParticleSystem*>(component.get()))
                particles_.add(*emitter, sparseParticles);
        }
    }
    // Batches nobody drew this frame go (their mesh may be a terrain that went away).
    std::erase_if(batches_, [](const auto& entry) { return entry.second.instances.empty(); });
}

// Writes to the program in use, so the caller must have called use on the same one. All the scene
// shaders get the full set; a uniform that one of them lacks is skipped.
void GlSceneRenderer::setLighting(const GlProgram& program, const Vec3& cameraPosition) const {
    program.set("uLightDir", glm::normalize(lighting_.lightDirection));
    program.set("uLightColor", lighting_.lightColor);
    program.set("uAmbient", lighting_.ambient);
    // A power of 2.2 approximates the step from sRGB values to linear light: 0.5 becomes about
    // 0.22. The shaders are given both forms.
    program.set("uAmbientLinear", glm::pow(lighting_.ambient, Vec3(2.2f)));
    program.set("uLightLinear", glm::pow(glm::max(lighting_.lightColor, Vec3(0)), Vec3(2.2f)));
    program.set("uFogDensity", lighting_.fogDensity);
    program.set("uCameraPos", cameraPosition);
    program.set("uSkyColor", lighting_.skyColor);
    program.set("uHorizonColor", lighting_.horizonColor);
}

void GlSceneRenderer::draw(World& world, int width, int height, float seconds) {
    stats_ = RenderStats{};
    Camera* camera = Camera::main();
    lighting_ = lighting(world, camera);
    const RenderQuality quality = renderQuality();
    glViewport(0, 0, width, height);
    // Clearing obeys the scissor box and the depth mask, so both are reset before glClear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(lighting_.skyColor.r, lighting_.skyColor.g, lighting_.skyColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no camera or no area the frame is left as the plain sky colour. This also keeps the
    // aspect ratio below from dividing by zero.
    if (!camera || width <= 0 || height <= 0)
        return;

    collect(world);
    const Mat4 viewProjection =
        camera->projectionMatrix(float(width) / float(height)) * camera->viewMatrix();
    const Vec3 eye = camera->gameObject().transform().position();
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Must come before the lit pass, which reads the light's matrix, the map and shadowTaps_.
    drawShadows(*camera, quality);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    lit_.use();
    lit_.set("uViewProjection", viewProjection);
    lit_.set("uLightViewProjection", shadowMap_.lightViewProjection());
    lit_.set("uShadows", float(shadowTaps_));
    lit_.set("uShadowTexel", 1.0f / float(shadowMap_.size()));
    lit_.set("uSnowLine", lighting_.snowLine);
    lit_.set("uGroundChannel", groundChannel(lighting_.terrainGround));
    lit_.setSampler("uTexture", 0);
    lit_.setSampler("uTerrainDetail", kDetailUnit);
    lit_.setSampler("uShadowMap", kShadowUnit);
    bindTerrainLayers();
    setLighting(lit_, eye);
    // Opaque batches write depth first, so the water, the sky and the blended passes are hidden
    // behind them.
    drawBatches(false, lit_, false, Frustum(viewProjection));

    water_.use();
    water_.set("uViewProjection", viewProjection);
    water_.set("uDetail", quality == RenderQuality::Low ? 0.0f : 1.0f);
    setLighting(water_, eye);
    drawWater(seconds);
    // The sky last of the opaque things: only the pixels nothing covers are shaded.
    drawSky(viewProjection, eye);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces test depth but do not write it, so they cannot cut out other see-through
    // things drawn after them.
    glDepthMask(GL_FALSE);
    // Uniform values stay with their program, so the ones set for the opaque pass still hold.
    lit_.use();
    drawBatches(true, lit_, false, Frustum(viewProjection));
    particle_.use();
    particle_.set("uViewProjection", viewProjection);
    setLighting(particle_, eye);
    drawParticles(*camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    // Comes after the last pass, when this frame needs no more of the uploaded objects.
    resources_.purge();
}

void GlSceneRenderer::drawSky(const Mat4& viewProjection, const Vec3& eye) {
    // At the far plane, where the depth buffer was cleared to: drawn where it is still clear.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth equals that of the far plane, so a plain less-than test would reject the
    // whole sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    sky_.use();
    // The inverse lets the shader turn a screen position back into a direction in the world.
    sky_.set("uInverseViewProjection", glm::inverse(viewProjection));
    setLighting(sky_, eye);
    glBindVertexArray(skyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.skyDrawCalls;
    glDepthMask(GL_TRUE);
}

void GlSceneRenderer::drawShadows(const Camera& camera, RenderQuality quality) {
    const ShadowReach reach = shadowReach(quality);
    // Done even when shadows are off, which shrinks the map to one texel and leaves a texture for
    // the lit shader's sampler.
    shadowMap_.resize(reach.size);
    shadowTaps_ = reach.taps;
    if (reach.taps == 0)
        return;
    // The square about the ground ahead of the camera, where the fight is seen.
    const Transform& view = camera.gameObject().transform();
    // Shifting the square forward spends most of it on what the camera sees. At Medium the centre
    // is 154 units ahead, so with a level view along one side the square runs from about 66 behind
    // to 374 ahead.
    const Vec3 focus = view.position() + view.forward() * (reach.reach * 0.7f);
    shadowMap_.aim(lighting_.lightDirection, focus, reach.reach);
    shadowMap_.begin();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Pushes depths back a little so lit faces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    shadow_.use();
    shadow_.set("uLightViewProjection", shadowMap_.lightViewProjection());
    // Culls by the light's view, not the camera's, so an object off screen can still throw its
    // shadow into the picture. Blended batches are left out and cast none.
    drawBatches(false, shadow_, true, Frustum(shadowMap_.lightViewProjection()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap_.end();
    stats_.shadowMapSize = reach.size;
}

void GlSceneRenderer::bindTerrainLayers() {
    // The unit is chosen before the texture is fetched, because a first upload binds to whichever
    // unit is active.
    glActiveTexture(GLenum(GL_TEXTURE0 + kDetailUnit));
    glBindTexture(GL_TEXTURE_2D, resources_.texture(terrainDetail_, TextureUse::Detail));
    glActiveTexture(GLenum(GL_TEXTURE0 + kShadowUnit));
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    // drawBatches and later uploads expect unit 0 to be the active one.
    glActiveTexture(GL_TEXTURE0);
}

// Draws one half of the batches, opaque or blended, with a program already in use. The shadow pass
// sets castersOnly, which skips batches that cast nothing and leaves out the picture and terrain
// uniforms.
void GlSceneRenderer::drawBatches(bool blended, const GlProgram& program, bool castersOnly,
                                  const Frustum& view) {
    glActiveTexture(GL_TEXTURE0);
    for (auto& [key, batch] : batches_) {
        if (key.blended != blended || (castersOnly && !key.castsShadows))
            continue;
        GlMesh& mesh = resources_.mesh(batch.mesh);
        // Only the copies that may be in view: the software driver shades every vertex sent.
        visible_.clear();
        for (const MeshInstance& instance : batch.instances) {
            const Mat4& m = instance.model;
            // The longest matrix column is the largest scale of any axis, so the sphere still
            // covers a stretched copy: scales of 1, 3 and 2 with a radius of 2 give 6.
            const float scale = std::max(
                {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
            if (view.touches(Vec3(m[3]), mesh.radius * scale))
                visible_.push_back(instance);
        }
        if (visible_.empty())
            continue;
        // The instance buffer belongs to the mesh, and batches with other textures as well as the
        // shadow pass share it. It is therefore filled again right before each draw.
        resources_.uploadInstances(mesh, visible_);
        if (!castersOnly) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            program.set("uTerrain", batch.terrain ? 1.0f : 0.0f);
            // Known only after the mesh is uploaded, as upload measures it.
            program.set("uTerrainTop", mesh.top);
        }
        glBindVertexArray(mesh.vertexArray);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                GLsizei(visible_.size()));
        if (castersOnly) {
            ++stats_.shadowDrawCalls;
        } else {
            ++stats_.drawCalls;
            stats_.meshInstances += int(visible_.size());
        }
    }
}

// Draws each surface with a call of its own, passing its matrix and colour as uniforms. The grid
// replaces the renderer's own mesh and fits the 10 x 10 footprint, so the object's scale sets the
// size of the sea.
void GlSceneRenderer::drawWater(float seconds) {
    if (waterSurfaces_.empty())
        return;
    GlMesh& grid = resources_.mesh(seaGrid_);
    water_.set("uTime", seconds);
    glBindVertexArray(grid.vertexArray);
    for (const WaterSurface& surface : waterSurfaces_) {
        water_.set("uModel", surface.model);
        water_.set("uColor", surface.color);
        glDrawElements(GL_TRIANGLES, grid.indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }
}

// Expects the particle program in use with blending on, as draw leaves it.
void GlSceneRenderer::drawParticles(const Camera& camera) {
    const Transform& view = camera.gameObject().transform();
    // The camera's own axes span each quad, which keeps the puffs facing the viewer.
    particle_.set("uCameraRight", view.right());
    particle_.set("uCameraUp", view.up());
    particle_.setSampler("uPuff", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resources_.texture(particlePuff_));
    // Adds 0 to 2 calls, one for each list that is not empty.
    stats_.drawCalls += particles_.draw(particle_);
    stats_.particles = particles_.count();
}

}  // namespace engine::gl
