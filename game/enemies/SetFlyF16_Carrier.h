#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// A carrier jet's take-off: straight run for 4 s, turn for 5 s, then the pilot takes over.
class SetFlyF16_Carrier : public engine::Component {
  public:
    /// The point the jet turns towards after its run.
    engine::Ref<engine::Transform> point;

  private:
    float setTime = 0;
    bool setFlag = false;
    bool rotFlag = false;

  public:
    /// Clears the run and turn flags.
    void Start() override;
    /// Run, turn and hand-over.
    void Update() override;

    /// Receiver of "SetStart": starts the take-off run.
    void SetStart();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<SetFlyF16_Carrier>& t);
};

}  // namespace game
