#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchController.h"

namespace game {

class PlayerControl;

/// What the two in-game drivers share: the constants, the scene fields and the touch-controller
/// hooks. State is the driver class, which holds its own class-wide health and health-bar
/// pictures and says whether it hands the controls to the gunship.
template <class State>
class TouchDriver : public engine::Component {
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
    /// Damage of one rocket hit.
    static constexpr int MISSILEPOWER = 20;

    /// The gunship that receives the touch input.
    engine::Ref<PlayerControl> player;
    /// The scene camera (only tested for being set).
    engine::Ref<engine::Camera> cam;
    /// The touch controller whose zones are polled.
    engine::Ref<engine::TouchController> ctrl;
    /// Published as the class-wide healthbarBG at start.
    engine::Texture _healthbarBG;
    /// Published as the class-wide healthbarHat at start.
    engine::Texture _healthbarHat;

    /// Reports a missing controller or camera, initialises the controller, resets the health
    /// and publishes the health-bar pictures. Without a controller it stops at the initialise
    /// step, reported once: the later hooks then skip quietly instead of failing every frame.
    void Start() override {
        if (!ctrl)
            engine::Log::error("TouchController not assigned!");
        if (!cam)
            engine::Log::error("Camera not assigned!");
        if (!ctrl)
            return;
        ctrl->InitController();
        State::myhealth = State::maxHealth;
        State::healthbarBG = _healthbarBG;
        State::healthbarHat = _healthbarHat;
    }
    /// Advances the controller for this frame and, for the driver that forwards input, hands it
    /// to the gunship.
    void Update() override {
        if (!ctrl)
            return;
        ctrl->PollController();
        ctrl->UpdateController();
        if constexpr (State::kForwardsInput) {
            if (player)
                static_cast<State*>(this)->forwardInput();
        }
    }
    /// Draws the controls.
    void OnGUI() override {
        if (ctrl)
            ctrl->DrawControls();
    }

  protected:
    /// Puts the driver's class-wide health and pictures back to their program-start values.
    static void resetDriverState() {
        State::maxHealth = 1000;
        State::myhealth = 1000;
        State::healthbarBG = nullptr;
        State::healthbarHat = nullptr;
    }
    /// Registers the shared fields for scene data (called from the driver's Reflect).
    template <class Builder>
    static void reflectDriverFields(Builder& t) {
        t.field("player", &TouchDriver::player)
            .field("cam", &TouchDriver::cam)
            .field("ctrl", &TouchDriver::ctrl)
            .field("_healthbarBG", &TouchDriver::_healthbarBG)
            .field("_healthbarHat", &TouchDriver::_healthbarHat);
    }
};

}  // namespace game
