#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/ModelData.h"

namespace engine {

class GameObject;

/// The pose a model is drawn in: while the Animation on the drawing object plays a clip, the
/// model's animation of the same name at the clip's time (repeating over the animation's length);
/// otherwise the model's rest pose.
struct ModelPose {
    const ModelAnimation* animation = nullptr;
    float time = 0;

    /// The pose of model as drawn by the object's renderer.
    static ModelPose of(const ModelData& model, const GameObject& object);
    /// A node's transform relative to its parent (or the model's origin) in this pose.
    Mat4 local(const ModelData& model, std::size_t node) const;
};

}  // namespace engine
