#pragma once

#include "engine/core/Ref.h"
#include "engine/gui/ScreenText.h"

namespace game {

/// The three texts of an ammunition display, showing the live counters in plain digits.
struct CounterTexts {
    /// Gun rounds left.
    const engine::Ref<engine::ScreenText>& gun;
    /// Unguided missiles left.
    const engine::Ref<engine::ScreenText>& missile;
    /// Guided missiles left.
    const engine::Ref<engine::ScreenText>& guided;

    /// Sets all three texts.
    void showAll() const;
    /// Sets one text: 1 gun, 2 missiles, 3 guided missiles; any other value changes nothing.
    void showOne(int current) const;
};

}  // namespace game
