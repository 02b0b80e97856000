#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Jumps to the scene "main menu" when it starts.
class LoadMainMenu : public engine::Component {
  public:
    void Start() override;

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<LoadMainMenu>& t);
};

}  // namespace game
