#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A material of a model: base colour, base-colour picture and emitted light.
struct ModelMaterial {
    Color baseColor{1, 1, 1, 1};
    /// Multiplied by the base colour; empty for none.
    Texture baseTexture;
    /// Light the surface gives off by itself (added after lighting).
    Vec3 emissive{0};
};

/// One mesh of a node drawn with one material (-1: the renderer's own material).
struct ModelPart {
    std::shared_ptr<const Mesh> mesh;
    int material = -1;
};

/// A node of a model's hierarchy, in the engine's frame (left-handed, y up, +z forward).
struct ModelNode {
    std::string name;
    /// Index of the parent node; -1 at the top. Parents come before their children.
    int parent = -1;
    /// Transform relative to the parent node (or the model's origin).
    Mat4 local{1};
    std::vector<ModelPart> parts;
};

/// A loaded model: its nodes (parents first) and materials.
struct ModelData {
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<ModelMaterial> materials;

    /// Index of the first node with that name, or -1.
    int findNode(const std::string& nodeName) const {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].name == nodeName)
                return int(i);
        }
        return -1;
    }
    /// Triangles over every part.
    std::size_t triangleCount() const {
        std::size_t n = 0;
        for (const ModelNode& node : nodes) {
            for (const ModelPart& part : node.parts)
                n += part.mesh ? part.mesh->triangleCount() : 0;
        }
        return n;
    }
};

}  // namespace engine
