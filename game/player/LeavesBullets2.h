#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/ScreenText.h"

namespace game {

/// A second layout of the ammunition display, showing the same three live counters.
class LeavesBullets2 : public engine::Component {
  public:
    /// Shows the gun rounds left.
    engine::Ref<engine::ScreenText> bulletText;
    /// Shows the unguided missiles left.
    engine::Ref<engine::ScreenText> MediummissileText;
    /// Shows the guided missiles left.
    engine::Ref<engine::ScreenText> MediumguideMissileText;

    void Start() override;

    /// Refreshes one counter text: 1 gun, 2 missiles, 3 guided missiles; count is not read.
    void SetBulletCount(int current, int count);

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<LeavesBullets2>& t);
};

}  // namespace game
