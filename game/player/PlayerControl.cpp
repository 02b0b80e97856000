/*
 * Steers the gunship from device tilt in the physics step, pushes it along from held buttons in
 * the frame update, and turns collisions into damage. Start fixes the neutral tilt and loads the
 * mission's ammunition into the class-wide counters of GlobalGameState, which also holds health.
 * Touch zones and on-screen buttons end in the same launchers and the same thrust helper. A hit
 * lowers health, redraws the displays and may open the continue offer, which stops game time;
 * SaveMeNow starts it again. Running out of all ammunition asks AllGUI for the failure instead.
 */
#include "game/player/PlayerControl.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/AdManager.h"
#include "game/enemies/Indicator.h"
#include "game/frontend/AllGUI.h"
#include "game/frontend/GameOptions.h"
#include "game/player/HittedGUI.h"
#include "game/state/GlobalEngine.h"
#include "game/state/GlobalGameState.h"
#include "game/weapons/WeaponLauncher.h"

namespace game {

namespace {

// Health as the log shows it: "985", "987.5".
std::string healthText(float health) {
    std::ostringstream out;
    out << health;
    return out.str();
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    object->SetActive(active);
}

}  // namespace

void PlayerControl::Reflect(engine::TypeBuilder<PlayerControl>& t) {
    t.field("turnSpeed", &PlayerControl::turnSpeed)
        .field("maxTurnLean", &PlayerControl::maxTurnLean)
        .field("maxTilt", &PlayerControl::maxTilt)
        .field("sensitivity", &PlayerControl::sensitivity)
        .field("forwardForce", &PlayerControl::forwardForce)
        .field("m_WeaponLauncher", &PlayerControl::m_WeaponLauncher)
        .field("b_WeaponLauncher", &PlayerControl::b_WeaponLauncher)
        .field("gm_WeaponLauncher", &PlayerControl::gm_WeaponLauncher)
        .field("heli_sound", &PlayerControl::heli_sound)
        .field("guibuttons", &PlayerControl::guibuttons)
        .field("healthbar", &PlayerControl::healthbar)
        .field("subcontrolss", &PlayerControl::subcontrolss)
        .field("touchablecontrol", &PlayerControl::touchablecontrol)
        .field("pausebutton", &PlayerControl::pausebutton)
        .field("SaveMe", &PlayerControl::SaveMe)
        .field("touchcontrrrl", &PlayerControl::touchcontrrrl)
        .field("levlfailed", &PlayerControl::levlfailed)
        .field("healthVal", &PlayerControl::healthVal)
        .field("healthPer", &PlayerControl::healthPer)
        .field("HP", &PlayerControl::HP)
        .field("hittedGUI", &PlayerControl::hittedGUI)
        .method("SetTriggerStateUI", &PlayerControl::SetTriggerStateUI)
        .method("SetBoolForForward", &PlayerControl::SetBoolForForward)
        .method("SetBoolForBackward", &PlayerControl::SetBoolForBackward)
        .method("MisileFire", &PlayerControl::MisileFire)
        .method("BulletFire", &PlayerControl::BulletFire)
        .method("GuidedMisile", &PlayerControl::GuidedMisile)
        .method("SavePlayer", &PlayerControl::SavePlayer)
        .method("SaveMeNow", &PlayerControl::SaveMeNow)
        .method("SkipNow", &PlayerControl::SkipNow)
        .method("MissionFail", &PlayerControl::MissionFail);
}

// ---- flight and commands ----

void PlayerControl::Start() {
    _Instance = this;
    myTransform = &transform();
    // Steering accumulates in euler, not in the transform, so it has to begin at the scene's
    // orientation or the gunship would swing away from its placed heading.
    euler = myTransform->eulerAngles();
    // A launcher path missing from the scene leaves that launcher unset; its fire commands then
    // report the missing reference, and the rest of the gunship still works.
    if (!m_WeaponLauncher) {
        if (engine::GameObject* missile = engine::GameObject::Find("Player/weapon/Missile"))
            m_WeaponLauncher = missile->GetComponent<WeaponLauncher>();
    }
    if (!b_WeaponLauncher) {
        if (engine::GameObject* bullet = engine::GameObject::Find("Player/weapon/Bullet"))
            b_WeaponLauncher = bullet->GetComponent<WeaponLauncher>();
    }
    // The way the device is held at this moment becomes neutral; FixedUpdate steers by the
    // difference from it.
    initAccel = engine::Input::acceleration();
    tiltFactor = GameOptions::tiltFactor();
    pitchSign = GameOptions::tiltInverted() ? -1.0f : 1.0f;
    // A scene without the smoke still gets its mission stock below.
    if (engine::Transform* smoke = transform().Find("Smoke"))
        pEmitter = smoke->gameObject().GetComponent<engine::ParticleSystem>();
    loadMissionStock();
}

// Copies one table entry into each live counter, leaving the tables untouched so that a later
// start gets full stock again.
void PlayerControl::loadMissionStock() {
    int mission = GlobalEngine::currentScene;
    // Guards the table index below. Only the local number falls back to 1;
    // GlobalEngine::currentScene keeps its value.
    if (mission < 1 || mission > GlobalGameState::kMissionCount) {
        engine::Log::error("Mission number " + std::to_string(mission) +
                           " is outside 1..30; the gunship takes mission 1's ammunition");
        mission = 1;
    }
    // Missions count from 1 and entries from 0: mission 7 reads entry 6.
    const auto entry = static_cast<std::size_t>(mission - 1);
    GlobalGameState::c_bulletCount = GlobalGameState::g_bulletCount[entry];
    GlobalGameState::c_missileCount = GlobalGameState::g_missileCount[entry];
    GlobalGameState::c_guideMissileCount = GlobalGameState::g_guideMissileCount[entry];
}

void PlayerControl::Update() {
    if (!hValTaken && healthVal)
        measureHealthBar();
    // Both flags may be set together; the full forward push and the half backward push then leave
    // half a push forward.
    if (moveForward)
        thrustPush(true);
    if (moveBackward)
        thrustPush(false);
    requestFailureWhenSpent();
}

// The frame that spends the last round asks for the failure: the fire commands check right after
// they shoot (the touch driver may run after this frame update), the frame update catches the rest.
void PlayerControl::requestFailureWhenSpent() {
    // All three counters must be spent: with no gun rounds but one missile left, the mission goes
    // on.
    const bool exhausted = GlobalGameState::c_bulletCount <= 0 &&
                           GlobalGameState::c_missileCount <= 0 &&
                           GlobalGameState::c_guideMissileCount <= 0;
    if (exhausted && !failureRequested) {
        engine::GameObject* root = engine::GameObject::Find("UI Root");
        AllGUI* gui = root ? root->GetComponent<AllGUI>() : nullptr;
        if (gui) {
            // This is AllGUI's method, not the coroutine of the same name in this class. The flag
            // is set only after the call, so while no AllGUI is found the request is tried again
            // on later checks, and once made it is not repeated.
            gui->MissionFail();
            failureRequested = true;
        }
    }
}

void PlayerControl::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    // Tilt is measured from the starting pose, then scaled by the player's option. Only x and y
    // steer; z is carried along unread.
    const engine::Vec3 tilt = (engine::Input::acceleration() - initAccel) * tiltFactor;
    const engine::Vec3 a{tilt.x, tilt.y * pitchSign, tilt.z};
    // Yaw adds up for as long as the tilt lasts, while roll and pitch ease towards a target and so
    // return to level when the tilt ends. With the default values, a sideways tilt of 0.1 adds 1
    // to yaw per step and aims roll at -5.
    euler.y += a.x * turnSpeed;
    euler.z = engine::math::lerp(euler.z, -(a.x * maxTurnLean), dt);
    euler.x = engine::math::lerp(euler.x, a.y * maxTilt, dt);
    engine::Transform& self = *myTransform;
    const engine::Quat target = engine::math::fromEuler(euler);
    self.setRotation(engine::math::nlerp(self.rotation(), target, sensitivity));
    engine::Vec3 position = self.position();
    // The band is enforced on the position after steering, on y alone: a height of 115 becomes 110
    // and one of 35 becomes 40.
    position.y = std::clamp(position.y, kMinHeight, kMaxHeight);
    self.setPosition(position);
}

void PlayerControl::thrustPush(bool forward) {
    // Scaled by the frame time, so a held button pushes by elapsed time, not by frame count. At
    // the default values and 0.02 s this gives 0.2 forward or -0.1 backward.
    const float magnitude = normalizedSpeed * forwardForce * engine::Time::deltaTime();
    engine::Rigidbody* body =
        engine::require(GetComponent<engine::Rigidbody>(), "the gunship's Rigidbody");
    body->AddRelativeForce({0, 0, forward ? magnitude : -0.5f * magnitude});
}

void PlayerControl::ControlByTouch(engine::TouchController* ctrl, GlobalGameState* /*game*/) {
    engine::require(ctrl, "the touch controller");
    using State = GlobalGameState;
    // All five zones are fetched before the first command is issued. The second parameter, game,
    // is not read.
    engine::TouchZone* forward = engine::require(ctrl->GetZone(State::ZONE_FORWARD), "zone 0");
    engine::TouchZone* backward = engine::require(ctrl->GetZone(State::ZONE_BACKWARD), "zone 1");
    engine::TouchZone* missile = engine::require(ctrl->GetZone(State::ZONE_MISSILE), "zone 3");
    engine::TouchZone* bullet = engine::require(ctrl->GetZone(State::ZONE_BULLET), "zone 2");
    engine::TouchZone* guided = engine::require(ctrl->GetZone(State::ZONE_GUIDEMISSILE), "zone 4");
    // A touch press gives one push in the frame it begins, unlike the on-screen flags, which push
    // in each Update while set.
    SetTriggerState(forward->PressedThisFrame(), true);
    SetTriggerState(backward->PressedThisFrame(), false);
    if (missile->PressedThisFrame())
        m_WeaponLauncher->Shoot();
    if (bullet->PressedThisFrame())
        b_WeaponLauncher->Shoot();
    if (guided->PressedThisFrame())
        gm_WeaponLauncher->Shoot();
    requestFailureWhenSpent();
}

void PlayerControl::SetTriggerState(bool isPressed, bool isForward) {
    if (isPressed)
        thrustPush(isForward);
}

void PlayerControl::SetTriggerStateUI(bool isForward) {
    engine::Log::debug("Going Forward or backward");
    engine::Log::debug(isForward ? "Forward" : "Backward");
    thrustPush(isForward);
}

void PlayerControl::SetBoolForForward(bool canMoveForward) {
    moveForward = canMoveForward;
}

void PlayerControl::SetBoolForBackward(bool canMovebackward) {
    moveBackward = canMovebackward;
}

void PlayerControl::MisileFire() {
    m_WeaponLauncher->Shoot();
    requestFailureWhenSpent();
}

void PlayerControl::BulletFire() {
    b_WeaponLauncher->Shoot();
    requestFailureWhenSpent();
}

void PlayerControl::GuidedMisile() {
    gm_WeaponLauncher->Shoot();
    requestFailureWhenSpent();
}

// ---- damage, continue and failure ----

void PlayerControl::OnCollisionEnter(const engine::Collision& collision) {
    // Objects that are not enemy projectiles do no damage, but the displays and thresholds below
    // are still worked through for them.
    applyDamage(collision.gameObject->name());
    if (GlobalGameState::myhealth > 0) {
        // The cast drops the fraction: with a full health of 1000, 987.5 shows as 98%.
        const int percent =
            static_cast<int>(GlobalGameState::myhealth * 100 / GlobalGameState::maxHealth);
        healthPer->text = std::to_string(percent) + "%";
        updateHealthBar();
    }
    // These are two separate tests, not alternatives. A hit that takes health to 0 or below passes
    // both, so the offer opens first and the failure panel follows.
    if (GlobalGameState::myhealth <= kOfferHealth)
        showContinueOffer();
    if (GlobalGameState::myhealth <= 0)
        showFailure();
    updateSmoke();
}

void PlayerControl::applyDamage(const std::string& otherName) {
    // Names are compared whole, "(Clone)" included, so renaming a projectile object would end its
    // damage.
    if (otherName == "bullet_enemy(Clone)" || otherName == "bullet_enemy air(Clone)") {
        GlobalGameState::myhealth -= GlobalGameState::BULLETPOWER;
        hittedGUI->HittedBullet();
        HP->value = GlobalGameState::myhealth;
        engine::Log::debug(healthText(GlobalGameState::myhealth));
    } else if (otherName == "bullet_rocket enemy(Clone)") {
        GlobalGameState::myhealth -= GlobalGameState::MISSILEPOWER;
        hittedGUI->HittedMissile();
    }
}

void PlayerControl::showContinueOffer() {
    healthPer->text = "0 %";
    // Stopping game time also holds everything that runs on it, such as the fading hit flash and
    // the wait in MissionFail.
    engine::Time::setTimeScale(0);
    AllGUI::instance->playeroff();
    // Only the offer's two buttons go on from here: the back key leaves it alone.
    AllGUI::instance->currentState = AllGUI::GameState::PreState;
    engine::Log::debug("panel activete");
    setActive(heli_sound, false);
    setActive(SaveMe, true);
    setFlightControlsActive(false);
    updateHealthBar();
}

// Reached only after showContinueOffer in the same collision, because health at or below 0 is also
// below kOfferHealth. That call has already stopped time and switched off heli_sound, so neither
// is done here.
void PlayerControl::showFailure() {
    healthPer->text = "0 %";
    AllGUI::instance->playeroff();
    setActive(levlfailed, true);
    setFlightControlsActive(false);
    updateHealthBar();
}

void PlayerControl::setFlightControlsActive(bool active) {
    setActive(pausebutton, active);
    setActive(touchcontrrrl, active);
    setActive(subcontrolss, active);
    setActive(guibuttons, active);
    setActive(healthbar, active);
}

// The bar's full width is taken once every start hook has run, at the first frame or the first
// hit: the screen scaler that lays the bar out for this screen may start after the gunship.
void PlayerControl::measureHealthBar() {
    // Must be read before the first change of the width, since every later width is a share of
    // this one.
    hVal = healthVal->pixelInset.width;
    hValTaken = true;
}

// The fill never gets a negative width: at health 0 or below the bar is empty.
void PlayerControl::updateHealthBar() {
    if (!hValTaken)
        measureHealthBar();
    // Scaling from hVal rather than the current width keeps repeated updates from compounding.
    // With a full width of 200 and health 250 of 1000, the fill is 50 wide.
    const float share = std::max(GlobalGameState::myhealth, 0.0f) / GlobalGameState::maxHealth;
    healthVal->pixelInset.width = hVal * share;
}

void PlayerControl::updateSmoke() {
    const float health = GlobalGameState::myhealth;
    const float full = GlobalGameState::maxHealth;
    // The lower limit is tested first, since health under a sixth is also under a third. With a
    // full health of 1000, smoke starts below about 333 and thickens below about 167.
    if (health < full / 6) {
        pEmitter->enableEmission = true;
        pEmitter->maxParticles = 100;
    } else if (health < full / 3) {
        pEmitter->enableEmission = true;
        pEmitter->maxParticles = 40;
    }
}

void PlayerControl::SavePlayer() {
    engine::Log::debug(healthText(GlobalGameState::myhealth));
    // Only asks for the video: the offer stays up and time stays stopped until SaveMeNow is
    // called.
    AdManager::_Instance->showRewardedVideo();
}

void PlayerControl::SaveMeNow() {
    setActive(SaveMe, false);
    // Health is set, not added to, so a continue from 20 and one from -10 both resume at 500.
    GlobalGameState::myhealth = kContinueHealth;
    engine::Time::setTimeScale(1);
    setActive(heli_sound, true);
    engine::Log::debug(healthText(GlobalGameState::myhealth));
    // Flight goes on with every control the offer hid; a hit that also failed the mission takes
    // its failed panel with it.
    setFlightControlsActive(true);
    setActive(levlfailed, false);
    AllGUI::instance->currentState = AllGUI::GameState::InGame;
}

// Game time is not restarted here, so the failed screen stands over a stopped mission.
void PlayerControl::SkipNow() {
    setActive(SaveMe, false);
    setActive(levlfailed, true);
    // The failed screen: the back key leaves for the main menu, as its menu button does.
    AllGUI::instance->currentState = AllGUI::GameState::Fail;
    AdManager::_Instance->ShowInterstitial();
}

engine::Task PlayerControl::MissionFail() {
    co_await engine::WaitForSeconds(5);
    // Time may stop only after the wait, which counts game time and would otherwise never end.
    engine::Time::setTimeScale(0);
    setActive(touchcontrrrl, false);
    setActive(subcontrolss, false);
    setActive(guibuttons, false);
    setActive(touchablecontrol, false);
    setActive(levlfailed, true);
    engine::GameObject* player =
        engine::require(engine::GameObject::Find("Player"), "the scene object \"Player\"");
    // Disables just this component; the "Player" object itself stays active.
    engine::require(player->GetComponent<Indicator>(), "the Indicator of \"Player\"")
        ->setEnabled(false);
}

}  // namespace game
