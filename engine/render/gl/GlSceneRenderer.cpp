#include "engine/render/gl/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ModelPose.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace engine::gl {
namespace {

constexpr int kSeaGridCells = 128;

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

Vec4 rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The object named name at any depth below parent (the first in child order), or null.
const Transform* findBelow(const Transform& parent, const std::string& name) {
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
            const std::uint32_t a = z * (n + 1) + x, b = a + 1, c = a + (n + 1), d = c + 1;
            grid.indices.insert(grid.indices.end(), {a, c, b, b, c, d});
        }
    }
    return grid;
}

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
    if (particleArray_) {
        glDeleteVertexArrays(1, &particleArray_);
        const GLuint buffers[2] = {particleCorners_, particleInstances_};
        glDeleteBuffers(2, buffers);
    }
}

bool GlSceneRenderer::init(ShaderDialect dialect, std::string& error) {
    if (!lit_.build(kLitShader, dialect, error) || !water_.build(kWaterShader, dialect, error) ||
        !particle_.build(kParticleShader, dialect, error))
        return false;
    seaGrid_ = std::make_shared<const Mesh>(seaGrid());

    // Particles: a unit quad of corners (-0.5..0.5) drawn once per particle.
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &particleArray_);
    glBindVertexArray(particleArray_);
    glGenBuffers(1, &particleCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &particleInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_);
    for (int i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(Vec4),
                              reinterpret_cast<void*>(i * sizeof(Vec4)));
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
    return true;
}

SceneLighting GlSceneRenderer::lighting(World& world, const Camera* camera) {
    SceneLighting look;
    if (camera)
        look.skyColor = rgb(camera->backgroundColor);
    if (const RenderSettings* settings = RenderSettings::current()) {
        look.skyColor = rgb(settings->skyColor);
        look.ambient = rgb(settings->ambientLight);
        look.fogColor = rgb(settings->fogColor);
        look.fogDensity = settings->fog ? settings->fogDensity : 0.0f;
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

void GlSceneRenderer::add(const MeshRenderer& renderer) {
    GameObject& object = renderer.gameObject();
    const Mat4 model = object.transform().localToWorldMatrix();
    const Vec4 color = rgba(renderer.material.color);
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
    Batch& batch = batches_[BatchKey{mesh.get(), texture, color.a < 0.999f}];
    if (!batch.mesh) {
        batch.mesh = mesh;
        batch.texture = texture;
        batch.terrain = renderer.mesh == PrimitiveType::Heightfield;
    }
    batch.instances.push_back({model, color});
}

void GlSceneRenderer::addModel(const MeshRenderer& renderer, const ModelData& model) {
    const Transform& root = renderer.gameObject().transform();
    const Mat4 rootMatrix = root.localToWorldMatrix();
    const ModelPose pose = ModelPose::of(model, renderer.gameObject());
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
            const ModelMaterial material =
                part.material >= 0 ? model.materials[std::size_t(part.material)] : ModelMaterial{};
            const Vec4 color = rgba(renderer.material.color) * rgba(material.baseColor);
            const unsigned texture = resources_.texture(
                material.baseTexture ? material.baseTexture : renderer.material.mainTexture);
            Batch& batch = batches_[BatchKey{part.mesh.get(), texture, color.a < 0.999f}];
            if (!batch.mesh) {
                batch.mesh = part.mesh;
                batch.texture = texture;
                batch.emissive = material.emissive;
            }
            batch.instances.push_back({nodeWorld_[i], color});
        }
    }
}

void GlSceneRenderer::collect(World& world) {
    for (auto& [key, batch] : batches_)
        batch.instances.clear();
    waterSurfaces_.clear();
    particleData_.clear();
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy() || object->destroyed())
            continue;
        for (const auto& component : object->components()) {
            if (!component->enabled())
                continue;
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
                add(*renderer);
            } else if (const auto* emitter = dynamic_cast<const ParticleSystem*>(component.get())) {
                for (const Particle& p : emitter->particles()) {
                    particleData_.push_back(Vec4(p.position, p.size));
                    particleData_.push_back(rgba(p.color));
                }
            }
        }
    }
    // Batches nobody drew this frame go (their mesh may be a terrain that went away).
    std::erase_if(batches_, [](const auto& entry) { return entry.second.instances.empty(); });
}

void GlSceneRenderer::setLighting(const GlProgram& program, const Vec3& cameraPosition) const {
    program.set("uLightDir", glm::normalize(lighting_.lightDirection));
    program.set("uLightColor", lighting_.lightColor);
    program.set("uAmbient", lighting_.ambient);
    program.set("uFogColor", lighting_.fogColor);
    program.set("uFogDensity", lighting_.fogDensity);
    program.set("uCameraPos", cameraPosition);
}

void GlSceneRenderer::draw(World& world, int width, int height, float seconds) {
    stats_ = RenderStats{};
    Camera* camera = Camera::main();
    lighting_ = lighting(world, camera);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(lighting_.skyColor.r, lighting_.skyColor.g, lighting_.skyColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera || width <= 0 || height <= 0)
        return;

    collect(world);
    const Mat4 viewProjection =
        camera->projectionMatrix(float(width) / float(height)) * camera->viewMatrix();
    const Vec3 eye = camera->gameObject().transform().position();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    lit_.use();
    lit_.set("uViewProjection", viewProjection);
    lit_.setSampler("uTexture", 0);
    setLighting(lit_, eye);
    drawBatches(false);

    water_.use();
    water_.set("uViewProjection", viewProjection);
    water_.set("uSkyColor", lighting_.skyColor);
    setLighting(water_, eye);
    drawWater(seconds);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    lit_.use();
    drawBatches(true);
    particle_.use();
    particle_.set("uViewProjection", viewProjection);
    setLighting(particle_, eye);
    drawParticles(*camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    resources_.purge();
}

void GlSceneRenderer::drawBatches(bool blended) {
    glActiveTexture(GL_TEXTURE0);
    for (auto& [key, batch] : batches_) {
        if (key.blended != blended)
            continue;
        GlMesh& mesh = resources_.mesh(batch.mesh);
        resources_.uploadInstances(mesh, batch.instances);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        lit_.set("uTerrain", batch.terrain ? 1.0f : 0.0f);
        lit_.set("uTerrainTop", mesh.top);
        lit_.set("uEmissive", batch.emissive);
        glBindVertexArray(mesh.vertexArray);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                GLsizei(batch.instances.size()));
        ++stats_.drawCalls;
        stats_.meshInstances += int(batch.instances.size());
    }
}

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

void GlSceneRenderer::drawParticles(const Camera& camera) {
    const std::size_t count = particleData_.size() / 2;
    if (count == 0)
        return;
    const Transform& view = camera.gameObject().transform();
    particle_.set("uCameraRight", view.right());
    particle_.set("uCameraUp", view.up());
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_);
    const auto bytes = GLsizeiptr(particleData_.size() * sizeof(Vec4));
    if (count > particleCapacity_) {
        particleCapacity_ = count * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleCapacity_ * 2 * sizeof(Vec4)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, particleData_.data());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(count));
    ++stats_.drawCalls;
    stats_.particles = int(count);
}

}  // namespace engine::gl
