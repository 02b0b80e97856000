#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Shows the native ad exactly while its object (a menu panel) is active.
class OrvikNativeBannerEnableDisable : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<OrvikNativeBannerEnableDisable>& t);
};

}  // namespace game
