#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// Kind of light.
enum class LightType { Directional, Point, Spot };

/// A light for the backend (directional lights shine along the object's forward axis).
class Light : public Component {
  public:
    /// Kind.
    LightType type = LightType::Directional;
    /// Colour.
    Color color;
    /// Brightness factor.
    float intensity = 1;
    /// Reach of point and spot lights.
    float range = 10;
    /// Full cone angle of a spot light in degrees.
    float spotAngle = 30;

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<Light>& t);
};

}  // namespace engine
