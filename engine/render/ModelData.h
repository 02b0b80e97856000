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

/// One node's turn through an animation: rising key times in seconds and the node's rotation
/// at each (engine frame), blended between keys; its position and scale stay the node's own.
struct ModelTrack {
    int node = -1;
    Vec3 translation{0};
    Vec3 scale{1};
    std::vector<float> times;
    std::vector<Quat> rotations;
};

/// A named animation of a model's nodes.
struct ModelAnimation {
    std::string name;
    std::vector<ModelTrack> tracks;
    /// The last key time over every track.
    float length = 0;
};

/// A loaded model: its nodes (parents first), materials and animations.
struct ModelData {
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelAnimation> animations;

    /// The animation with that name, or null.
    const ModelAnimation* findAnimation(const std::string& animationName) const {
        for (const ModelAnimation& animation : animations) {
            if (animation.name == animationName)
                return &animation;
        }
        return nullptr;
    }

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
