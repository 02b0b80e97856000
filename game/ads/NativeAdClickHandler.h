#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Receiver of pointer presses on native-ad views; it takes them and does nothing.
class NativeAdClickHandler : public engine::Component {
  public:
    /// Registers the type for scene data.
    static void Reflect(engine::TypeBuilder<NativeAdClickHandler>& t);
};

}  // namespace game
