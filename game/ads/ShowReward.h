#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class UIText;
}

namespace game {

/// An on-screen line that reports the ad service's readiness and each rewarded-video result
/// once.
class ShowReward : public engine::Component {
  public:
    /// The label the results are written to.
    engine::Ref<engine::UIText> Result;

    void Start() override;
    void Update() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<ShowReward>& t);

  private:
    bool sdkinitialize = false;
};

}  // namespace game
