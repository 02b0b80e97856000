#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/ScreenText.h"

namespace game {

/// The in-flight ammunition display: three screen texts showing the live counters.
class LeaveBullets : public engine::Component {
  public:
    /// Shows the gun rounds left.
    engine::Ref<engine::ScreenText> bulletText;
    /// Shows the unguided missiles left.
    engine::Ref<engine::ScreenText> missileText;
    /// Shows the guided missiles left.
    engine::Ref<engine::ScreenText> guideMissileText;

    void Start() override;

    /// Refreshes one counter text: 1 gun, 2 missiles, 3 guided missiles; count is not read.
    void SetBulletCount(int current, int count);

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<LeaveBullets>& t);
};

}  // namespace game
