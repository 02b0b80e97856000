#pragma once

#include <array>

#include "engine/core/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/TouchDriver.h"

namespace game {

/// The in-game driver of a map scene: initialises and advances the touch controls each frame and
/// hands them to the gunship. Its class-wide part is the state every in-mission component shares:
/// the player's health, the per-mission ammunition tables and live counters, the enemy
/// health-bar pictures and the tuning constants.
class GlobalGameState : public TouchDriver<GlobalGameState> {
  public:
    /// Damage of one gun hit.
    static constexpr int BULLETPOWER = 15;
    /// Number of missions in the ammunition tables.
    static constexpr int kMissionCount = 30;

    /// The player's full health.
    static inline float maxHealth = 1000;
    /// The player's current health.
    static inline float myhealth = 1000;
    /// Gun rounds per mission (entry i is mission i + 1).
    static inline std::array<int, kMissionCount> g_bulletCount = {
        1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500,
        1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500};
    /// Unguided missiles per mission.
    static inline std::array<int, kMissionCount> g_missileCount = {
        500, 300, 200, 500, 300, 200, 500, 300, 200, 500, 300, 200, 500, 300, 200,
        500, 300, 200, 500, 300, 200, 500, 300, 200, 500, 300, 200, 500, 300, 200};
    /// Guided missiles per mission.
    static inline std::array<int, kMissionCount> g_guideMissileCount = {
        100, 50, 50, 100, 50, 50, 100, 50, 50, 100, 50, 50, 100, 50, 50,
        100, 50, 50, 100, 50, 50, 100, 50, 50, 100, 50, 50, 100, 50, 50};
    /// Gun rounds left in the current mission.
    static inline int c_bulletCount = 0;
    /// Unguided missiles left.
    static inline int c_missileCount = 0;
    /// Guided missiles left.
    static inline int c_guideMissileCount = 0;
    /// Background picture of enemy health bars.
    static inline engine::Texture healthbarBG;
    /// Fill picture of enemy health bars.
    static inline engine::Texture healthbarHat;

    /// This driver hands the controls to the gunship every frame.
    static constexpr bool kForwardsInput = true;

    /// Calls the gunship's ControlByTouch with this frame's controller.
    void forwardInput();

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<GlobalGameState>& t);
    /// Puts the class-wide state back to its program-start values (tests).
    static void resetClassState();
};

}  // namespace game
