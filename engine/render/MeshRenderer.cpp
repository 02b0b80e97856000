#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
namespace {

std::shared_ptr<const Mesh> generate(PrimitiveType type, const GameObject& object) {
    switch (type) {
        case PrimitiveType::None:
            return nullptr;
        case PrimitiveType::Box:
            return std::make_shared<const Mesh>(Mesh::box());
        case PrimitiveType::Sphere:
            return std::make_shared<const Mesh>(Mesh::sphere());
        case PrimitiveType::Cylinder:
            return std::make_shared<const Mesh>(Mesh::cylinder());
        case PrimitiveType::Cone:
            return std::make_shared<const Mesh>(Mesh::cone());
        case PrimitiveType::Plane:
            return std::make_shared<const Mesh>(Mesh::plane());
        case PrimitiveType::Heightfield: {
            // Looked up by its registered name, so rendering state needs no physics code.
            Component* terrain = object.GetComponent("TerrainCollider");
            if (!terrain)
                return nullptr;
            const auto& t = static_cast<const TerrainCollider&>(*terrain);
            return std::make_shared<const Mesh>(Mesh::heightfield(t.resolution, t.size, t.heights));
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const Mesh> MeshRenderer::meshData() const {
    if (!cached_ || cachedType_ != mesh) {
        cached_ = generate(mesh, gameObject());
        cachedType_ = mesh;
    }
    return cached_;
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh)
        .field("model", &MeshRenderer::model)
        .field("material", &MeshRenderer::material)
        .field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace engine
