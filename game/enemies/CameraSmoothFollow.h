#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// A chase camera that trails a target and catches up faster the farther it lags.
class CameraSmoothFollow : public engine::Component {
  public:
    /// The object followed.
    engine::Ref<engine::GameObject> Target;
    /// x look-ahead distance, y height factor, z trailing distance.
    engine::Vec3 Offset{0, 0, 0};

    void Start() override;
    void FixedUpdate() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<CameraSmoothFollow>& t);

  private:
    engine::Ref<engine::Transform> myTransform;
};

}  // namespace game
