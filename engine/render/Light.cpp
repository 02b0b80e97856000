/*
 * Names the light's fields for the type registry, which lets scene data set them.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& t) {
    t.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
}

}  // namespace engine
