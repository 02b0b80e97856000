/*
 * Gives a renderer its generated mesh and registers its fields for scene data. meshData hands the
 * chosen primitive and the owning object to generate, then keeps the result beside the primitive
 * it was made for, so later calls share one mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/HeightField.h"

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
            // The object's height field (its terrain collider) gives the ground its shape, so
            // rendering state needs no physics code.
            const auto* source = object.GetComponent<HeightFieldSource>();
            // The source is another component of the same object and can be absent; the caller
            // then gets null.
            if (!source)
                return nullptr;
            const HeightFieldView grid = source->heightField();
            return std::make_shared<const Mesh>(
                Mesh::heightfield(grid.resolution, grid.size, *grid.heights));
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const Mesh> MeshRenderer::meshData() const {
    // A null result does not count as cached: a height field without a source is tried again on
    // the next call, so a source added later is picked up. Changing Box to Cone fails the second
    // test and rebuilds.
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
