#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// In the scene "Loading": loads the map scene of the mission being started.
class LoadScene : public engine::Component {
  public:
    void Start() override;

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<LoadScene>& t);
};

}  // namespace game
