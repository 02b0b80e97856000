#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

/// Where the scene is heard from (its object's position and orientation). The first active and
/// enabled listener is used.
class AudioListener : public Component {
  public:
    /// Master loudness 0..1.
    float volume = 1;

    void OnEnable() override;
    void OnDisable() override;

    /// The listener in use, or null.
    static AudioListener* current();

    /// Registers the fields for scene data.
    static void Reflect(TypeBuilder<AudioListener>& t);
};

}  // namespace engine
