#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Legacy pause button: a touch on its screen texture while play runs freezes the game and
/// pauses the mission ("PressedPause" to "UI Root").
class pause : public engine::Component {
  public:
    void Update() override;

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<pause>& t);
};

}  // namespace game
