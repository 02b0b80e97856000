#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace engine {

/// Which generated mesh a renderer draws.
enum class PrimitiveType { None, Box, Sphere, Cylinder, Cone, Plane, Heightfield };

/// Draws a generated mesh, or a model from a file, with a material at its object's transform.
/// A height-field renderer takes its grid from the TerrainCollider on the same object. A model's
/// node with the name of an object below this one is drawn where that object is, so the parts
/// the game moves by name (a rotor, a turret) move their piece of the model.
class MeshRenderer : public Component {
  public:
    /// The mesh drawn.
    PrimitiveType mesh = PrimitiveType::Box;
    /// The model drawn instead of the mesh (none: the mesh).
    Model model;
    /// Colour and main texture (the colour tints a model; the texture stands in for a model
    /// material without one).
    Material material;
    /// Casts shadows (backend hint).
    bool castShadows = true;

    /// The generated mesh (built on first use, rebuilt when the primitive changes); null for
    /// None or a height field without a terrain.
    std::shared_ptr<const Mesh> meshData() const;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<MeshRenderer>& t);

  private:
    mutable std::shared_ptr<const Mesh> cached_;
    mutable PrimitiveType cachedType_ = PrimitiveType::None;
};

}  // namespace engine
