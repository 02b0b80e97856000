#pragma once

#include <array>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchController.h"

namespace game {

class PlayerControl;

/// The in-game driver of a map scene: initialises and advances the touch controls each frame and
/// hands them to the gunship. Its class-wide part is the state every in-mission component shares:
/// the player's health, the per-mission ammunition tables and live counters, the enemy
/// health-bar pictures and the tuning constants.
class GlobalGameState : public engine::Component {
  public:
    /// Touch zone that pushes the gunship forward.
    static constexpr int ZONE_FORWARD = 0;
    /// Touch zone that pushes the gunship backward.
    static constexpr int ZONE_BACKWARD = 1;
    /// Touch zone that fires the gun launcher.
    static constexpr int ZONE_BULLET = 2;
    /// Touch zone that fires the missile launcher.
    static constexpr int ZONE_MISSILE = 3;
    /// Touch zone that fires the guided-missile launcher.
    static constexpr int ZONE_GUIDEMISSILE = 4;
    /// Shooting range of destroyer guns and turrets.
    static constexpr float S_DESTROYRANGE = 200;
    /// Shooting range of patrol-boat guns and turrets.
    static constexpr float S_BOATRANGE = 150;
    /// Shooting distance of soldiers.
    static constexpr float S_SOLDIERRANGE = 80;
    /// Air range of destroyers (kept with the ranges; unused).
    static constexpr float A_DESTROYRANGE = 250;
    /// Air range of patrol boats (kept with the ranges; unused).
    static constexpr float A_BOATRANGE = 200;
    /// Starting hit points of a destroyer.
    static constexpr float H_DESTROYHEALTH = 20;
    /// Starting hit points of a patrol boat.
    static constexpr float H_BOATHEALTH = 10;
    /// Damage of one gun hit.
    static constexpr int BULLETPOWER = 15;
    /// Damage of one rocket hit.
    static constexpr int MISSILEPOWER = 20;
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

    /// The gunship that receives the touch input.
    engine::Ref<PlayerControl> player;
    /// The scene camera (only tested for being set).
    engine::Ref<engine::Camera> cam;
    /// The touch controller whose zones are polled.
    engine::Ref<engine::TouchController> ctrl;
    /// Published as healthbarBG at start.
    engine::Texture _healthbarBG;
    /// Published as healthbarHat at start.
    engine::Texture _healthbarHat;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<GlobalGameState>& t);
    /// Puts the class-wide state back to its program-start values (tests).
    static void resetClassState();
};

}  // namespace game
