#pragma once

#include <array>

#include "engine/core/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/TouchDriver.h"

namespace game {

/// A second in-game driver with its own class-wide state and five-entry tables: it initialises,
/// advances and draws the touch controls but hands them to nobody, so its zones move and fire
/// nothing. Nothing else reads its state.
class Countdownmissile : public TouchDriver<Countdownmissile> {
  public:
    /// Damage of one gun hit in this state (no user).
    static constexpr int BULLETPOWER = 5;
    /// Number of entries in the ammunition tables.
    static constexpr int kEntryCount = 5;

    /// Full health.
    static inline float maxHealth = 1000;
    /// Current health; reset to maxHealth at start.
    static inline float myhealth = 1000;
    /// Gun rounds per entry.
    static inline std::array<int, kEntryCount> g_bulletCount = {1500, 1500, 1500, 1500, 1500};
    /// Unguided missiles per entry.
    static inline std::array<int, kEntryCount> g_missileCount = {300, 300, 500, 500, 500};
    /// Guided missiles per entry.
    static inline std::array<int, kEntryCount> g_guideMissileCount = {70, 650, 50, 50, 50};
    /// Gun rounds left.
    static inline int c_bulletCount = 0;
    /// Unguided missiles left.
    static inline int c_meddiummissilecount = 0;
    /// Guided missiles left.
    static inline int c_meddiumguidemissilecount = 0;
    /// Background picture of health bars.
    static inline engine::Texture healthbarBG;
    /// Fill picture of health bars.
    static inline engine::Texture healthbarHat;

    /// This driver hands the controls to nobody.
    static constexpr bool kForwardsInput = false;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<Countdownmissile>& t);
    /// Puts the class-wide state back to its program-start values (tests).
    static void resetClassState();
};

}  // namespace game
