#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/ScreenText.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/gui/UISlider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/touch/TouchController.h"

namespace game {

class GlobalGameState;
class HittedGUI;
class WeaponLauncher;

/// The player's gunship: tilt steering, thrust and fire from the touch zones and on-screen
/// buttons, the altitude band, the ammunition-exhausted failure, and the damage taken from enemy
/// projectiles with the health displays, the continue offer and the failure panels.
class PlayerControl : public engine::Component {
  public:
    /// The gunship of the current map scene (the most recently started one).
    static inline engine::Ref<PlayerControl> _Instance;

    /// Lowest height of the altitude band.
    static constexpr float kMinHeight = 40;
    /// Highest height of the altitude band.
    static constexpr float kMaxHeight = 110;
    /// Health at or below which the continue offer comes up.
    static constexpr float kOfferHealth = 25;
    /// Health given back by a continue.
    static constexpr float kContinueHealth = 500;

    /// Yaw added per physics step per unit of sideways tilt.
    float turnSpeed = 10;
    /// Bank angle aimed at for one unit of sideways tilt.
    float maxTurnLean = 50;
    /// Pitch angle aimed at for one unit of forward tilt.
    float maxTilt = 50;
    /// Interpolation factor towards the target rotation per physics step.
    float sensitivity = 10;
    /// Thrust scale.
    float forwardForce = 1;
    /// Missile launcher.
    engine::Ref<WeaponLauncher> m_WeaponLauncher;
    /// Gun launcher.
    engine::Ref<WeaponLauncher> b_WeaponLauncher;
    /// Guided-missile launcher.
    engine::Ref<WeaponLauncher> gm_WeaponLauncher;

    /// Engine sound; off while the continue offer is up.
    engine::Ref<engine::GameObject> heli_sound;
    /// On-screen buttons.
    engine::Ref<engine::GameObject> guibuttons;
    /// Health bar group.
    engine::Ref<engine::GameObject> healthbar;
    /// Secondary controls.
    engine::Ref<engine::GameObject> subcontrolss;
    /// Touch control group (hidden by the failure sequence).
    engine::Ref<engine::GameObject> touchablecontrol;
    /// Pause button.
    engine::Ref<engine::GameObject> pausebutton;
    /// The continue-offer panel.
    engine::Ref<engine::GameObject> SaveMe;
    /// The touch controls.
    engine::Ref<engine::GameObject> touchcontrrrl;
    /// The mission-failed panel.
    engine::Ref<engine::GameObject> levlfailed;
    /// Health bar fill; its pixel width shows health.
    engine::Ref<engine::ScreenTexture> healthVal;
    /// Health as a percentage.
    engine::Ref<engine::ScreenText> healthPer;
    /// Health slider.
    engine::Ref<engine::UISlider> HP;
    /// Hit flash.
    engine::Ref<HittedGUI> hittedGUI;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Reads the five zones of this frame and issues thrust and fire commands.
    void ControlByTouch(engine::TouchController* ctrl, GlobalGameState* game);
    /// One thrust push (forward, or backward at half strength) when isPressed.
    void SetTriggerState(bool isPressed, bool isForward);
    /// One thrust push from an on-screen button, with log lines.
    void SetTriggerStateUI(bool isForward);
    /// Holds or releases the on-screen forward thrust.
    void SetBoolForForward(bool canMoveForward);
    /// Holds or releases the on-screen backward thrust.
    void SetBoolForBackward(bool canMovebackward);
    /// Fires the missile launcher.
    void MisileFire();
    /// Fires the gun launcher.
    void BulletFire();
    /// Fires the guided-missile launcher.
    void GuidedMisile();
    /// Asks the ad manager for the rewarded video that earns a continue.
    void SavePlayer();
    /// Continues the mission with half health and every flight control back (the rewarded video
    /// was shown).
    void SaveMeNow();
    /// True while the continue offer is up.
    bool continueOffered() const { return SaveMe && SaveMe->activeSelf(); }
    /// Declines the continue: the failure panel (the front end's failed screen) and an
    /// interstitial.
    void SkipNow();
    /// Shows the mission failure after 5 s of game time.
    engine::Task MissionFail();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<PlayerControl>& t);

  private:
    void thrustPush(bool forward);
    void loadMissionStock();
    void applyDamage(const std::string& otherName);
    void showContinueOffer();
    void showFailure();
    void setFlightControlsActive(bool active);
    void requestFailureWhenSpent();
    void measureHealthBar();
    void updateHealthBar();
    void updateSmoke();

    float normalizedSpeed = 10;
    engine::Vec3 euler{0};
    engine::Vec3 initAccel{0};
    // The player's tilt options, read at start: how strongly a tilt steers, and the sign of the
    // forward-backward tilt (-1 inverted).
    float tiltFactor = 1;
    float pitchSign = 1;
    engine::Ref<engine::Transform> myTransform;
    bool moveForward = false;
    bool moveBackward = false;
    bool failureRequested = false;
    float hVal = 0;
    bool hValTaken = false;
    engine::Ref<engine::ParticleSystem> pEmitter;
};

}  // namespace game
