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

/// A second in-game driver with its own class-wide state and five-entry tables: it initialises,
/// advances and draws the touch controls but hands them to nobody, so its zones move and fire
/// nothing. Nothing else reads its state.
class Countdownmissile : public engine::Component {
  public:
    /// Touch zone indices, as on GlobalGameState.
    static constexpr int ZONE_FORWARD = 0;
    static constexpr int ZONE_BACKWARD = 1;
    static constexpr int ZONE_BULLET = 2;
    static constexpr int ZONE_MISSILE = 3;
    static constexpr int ZONE_GUIDEMISSILE = 4;
    /// Ranges and hit points, as on GlobalGameState.
    static constexpr float S_DESTROYRANGE = 200;
    static constexpr float S_BOATRANGE = 150;
    static constexpr float S_SOLDIERRANGE = 80;
    static constexpr float A_DESTROYRANGE = 250;
    static constexpr float A_BOATRANGE = 200;
    static constexpr float H_DESTROYHEALTH = 20;
    static constexpr float H_BOATHEALTH = 10;
    /// Damage of one gun hit in this state (no user).
    static constexpr int BULLETPOWER = 5;
    /// Damage of one rocket hit.
    static constexpr int MISSILEPOWER = 20;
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

    /// The gunship (never called by this driver).
    engine::Ref<PlayerControl> player;
    /// The scene camera (only tested for being set).
    engine::Ref<engine::Camera> cam;
    /// The touch controller that is advanced and drawn.
    engine::Ref<engine::TouchController> ctrl;
    /// Published as healthbarBG at start.
    engine::Texture _healthbarBG;
    /// Published as healthbarHat at start.
    engine::Texture _healthbarHat;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    /// Registers the fields for scene data.
    static void Reflect(engine::TypeBuilder<Countdownmissile>& t);
    /// Puts the class-wide state back to its program-start values (tests).
    static void resetClassState();
};

}  // namespace game
