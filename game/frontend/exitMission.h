#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Legacy in-mission exit button: a touch on its screen texture while play runs opens the exit
/// dialog ("PressedExit1" to "UI Root").
class exitMission : public engine::Component {
  public:
    void Update() override;

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<exitMission>& t);
};

}  // namespace game
