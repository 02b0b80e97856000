#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Launches a carrier's jets one after another, 4 s apart, once the player is within 700.
class SetFlyFlag : public engine::Component {
  public:
    /// The player; the scene object "Player" when unset at start.
    engine::Ref<engine::GameObject> mplayer;
    /// The jets to launch, in launch order.
    std::vector<engine::Ref<engine::GameObject>> f16_carrier;

  private:
    bool activeFlag = false;
    bool activeFlag1 = false;
    engine::Ref<engine::Transform> myTransform;

  public:
    /// Resolves the player and caches the own object.
    void Start() override;
    /// Starts the launch once the player has come within 700.
    void Update() override;

    /// Starts the timed sequence SetFly(idx).
    void Setstarttime(int idx);
    /// Waits idx x 4 s, then sends "SetStart" to jet idx.
    engine::Task SetFly(int idx);
    /// True once the launch has been started.
    bool Launched() const { return activeFlag1; }

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<SetFlyFlag>& t);
};

}  // namespace game
