/*
 * Translates SDL events into input actions. Presses, clicks and the back key go to the output as
 * soon as handle sees their event, while the tilt sources only update the mixer, from which
 * finishFrame sends at most one tilt a frame. Keys, pad buttons, the mouse and fingers share one
 * count of holders per touch zone, so overlapping presses act as one. Call finishFrame once after
 * the frame's events, because it also advances the easing of the keys.
 */
#include "engine/input/sdl/SdlInput.h"

#include <algorithm>

#include "engine/input/TouchZoneLayout.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

// A page's accelerometer reading in g (web/page.js makes it from the device's orientation).
std::optional<engine::Vec3> pageTilt;

}  // namespace

// C linkage keeps the name plain so that the page's script can call it. The reading is only stored
// here; finishFrame passes it on.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorfall_tilt(float x, float y, float z) {
    pageTilt = engine::Vec3(x, y, z);
}
#endif

namespace engine {
namespace {

// Stands for the mouse in pointerZones_, which it shares with the finger ids SDL supplies.
constexpr long long kMouseSource = -1;

// The touch zone a key presses, or -1.
int zoneOfKey(SDL_Scancode key) {
    // Scancodes name positions on the keyboard, so the controls stay in the same place on other
    // key layouts.
    switch (key) {
        case SDL_SCANCODE_W:
            return TouchZoneLayout::kForward;
        case SDL_SCANCODE_S:
            return TouchZoneLayout::kBackward;
        case SDL_SCANCODE_SPACE:
            return TouchZoneLayout::kGun;
        case SDL_SCANCODE_Q:
            return TouchZoneLayout::kMissile;
        case SDL_SCANCODE_E:
            return TouchZoneLayout::kGuidedMissile;
        default:
            return -1;
    }
}

// The touch zone a gamepad button presses, or -1.
int zoneOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return TouchZoneLayout::kGun;
        case SDL_CONTROLLER_BUTTON_X:
            return TouchZoneLayout::kMissile;
        case SDL_CONTROLLER_BUTTON_Y:
            return TouchZoneLayout::kGuidedMissile;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return TouchZoneLayout::kForward;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return TouchZoneLayout::kBackward;
        default:
            return -1;
    }
}

bool isBackKey(SDL_Scancode key) {
    return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK;
}

// The zone under a pixel while zones are live, or -1.
int zoneAt(Vec2 pixel, const InputScreen& screen) {
    // With zones off no press can find one, so pointerDown turns each press into a click.
    if (!screen.zonesLive)
        return -1;
    for (int i = 0; i < TouchZoneLayout::kZoneCount; ++i) {
        // Should zones overlap, the lowest index wins.
        if (TouchZoneLayout::zoneRect(i, screen.width, screen.height).contains(pixel))
            return i;
    }
    return -1;
}

}  // namespace

SdlInput::SdlInput() = default;

// The device handles are owned here. Copying is deleted because two copies would close the same
// handles.
SdlInput::~SdlInput() {
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerClose(pad);
    if (sensor_)
        SDL_SensorClose(sensor_);
}

void SdlInput::openDevices() {
    // On failure sensor_ stays null, sensor events are ignored and the other devices steer.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // The search ends at the first accelerometer that opens; one that fails to open leaves
        // sensor_ null and the loop goes on.
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                sensor_ = SDL_SensorOpen(i);
        }
    }
    // Gamepads plugged in later arrive as device events.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

const char* SdlInput::helpText() {
    return "Fly: arrow keys or A/D, drag with the right mouse button, gamepad left stick\n"
           "    (on a phone: tilt it)\n"
           "Forward: W (gamepad right shoulder)\n"
           "Backward: S (gamepad left shoulder)\n"
           "Gun: Space (gamepad A)\n"
           "Missile: Q (gamepad X)\n"
           "Guided missile: E (gamepad Y)\n"
           "Back / pause: Escape (gamepad B or Start)\n"
           "Menus and on-screen zones: click or touch\n"
           "Full screen: F11 or Alt+Enter\n"
           "This help: F1";
}

// Window points have their origin top-left, so y is flipped after scaling. With scale 2 and height
// 1440, point (100, 50) becomes pixel (200, 1340).
Vec2 SdlInput::toPixels(float x, float y, const InputScreen& screen) const {
    return {x * screen.pixelScale, float(screen.height) - y * screen.pixelScale};
}

// Only the first holder sends ZoneDown. With Space and gamepad A both down the gun zone counts 2,
// and letting go of one leaves it held.
void SdlInput::press(int zone, std::vector<InputAction>& out) {
    if (holders_[zone]++ == 0)
        out.push_back({InputAction::Kind::ZoneDown, {}, zone, {}});
}

// Only the last holder to let go sends ZoneUp. The check for a positive count keeps a release
// without a press from driving it below zero.
void SdlInput::release(int zone, std::vector<InputAction>& out) {
    if (holders_[zone] > 0 && --holders_[zone] == 0)
        out.push_back({InputAction::Kind::ZoneUp, {}, zone, {}});
}

void SdlInput::pointerDown(long long source, Vec2 pixel, const InputScreen& screen,
                           std::vector<InputAction>& out) {
    const int zone = zoneAt(pixel, screen);
    // The zone is remembered from the press, so the release frees that same zone even if the
    // pointer has moved away or the zones are no longer live.
    pointerZones_[source] = zone;
    if (zone >= 0)
        press(zone, out);
    else
        out.push_back({InputAction::Kind::Pointer, {}, 0, pixel});
}

void SdlInput::pointerUp(long long source, std::vector<InputAction>& out) {
    auto it = pointerZones_.find(source);
    // A release whose press was not recorded has nothing to free.
    if (it == pointerZones_.end())
        return;
    if (it->second >= 0)
        release(it->second, out);
    pointerZones_.erase(it);
}

void SdlInput::keyChanged(SDL_Scancode key, bool down, std::vector<InputAction>& out) {
    const bool wasDown = keys_.count(key) > 0;
    if (down == wasDown)
        return;  // key repeat
    // keys_ must change before updateKeyTilt reads it below.
    if (down)
        keys_.insert(key);
    else
        keys_.erase(key);
    if (const int zone = zoneOfKey(key); zone >= 0) {
        if (down)
            press(zone, out);
        else
            release(zone, out);
    }
    // Back is sent on release, once per press, since a key not recorded as down has already
    // returned above.
    if (!down && isBackKey(key))
        out.push_back({InputAction::Kind::Back, {}, 0, {}});
    updateKeyTilt();
}

// Opposite keys cancel out: Left with D gives 0 sideways. W and S take no part, as they press
// zones instead.
void SdlInput::updateKeyTilt() {
    auto held = [this](SDL_Scancode a, SDL_Scancode b) {
        return keys_.count(a) > 0 || keys_.count(b) > 0;
    };
    const int sideways = int(held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D)) -
                         int(held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A));
    const int forward =
        int(keys_.count(SDL_SCANCODE_UP) > 0) - int(keys_.count(SDL_SCANCODE_DOWN) > 0);
    tilt_.setKeys(sideways, forward);
}

bool SdlInput::handle(const SDL_Event& event, const InputScreen& screen,
                      std::vector<InputAction>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyChanged(event.key.keysym.scancode, event.type == SDL_KEYDOWN, out);
            return true;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; skipping them leaves pointer_ to the
            // real mouse.
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return true;
            pointer_ = toPixels(float(event.motion.x), float(event.motion.y), screen);
            if (dragStart_) {
                // A quarter of the screen height is a full drag: at height 720, moving 90 pixels
                // right gives 0.5. The minimum of 1 avoids dividing by zero.
                const Vec2 d =
                    (pointer_ - *dragStart_) / (0.25f * float(std::max(screen.height, 1)));
                tilt_.setDrag(glm::clamp(d, Vec2(-1), Vec2(1)));
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID)
                return true;  // fingers come as touch events
            const Vec2 pixel = toPixels(float(event.button.x), float(event.button.y), screen);
            pointer_ = pixel;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) {
                if (down)
                    pointerDown(kMouseSource, pixel, screen, out);
                else
                    pointerUp(kMouseSource, out);
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                // A drag starts at rest where the button went down. Releasing empties it, so the
                // mixer can fall back to the keys.
                dragStart_ = down ? std::optional<Vec2>(pixel) : std::nullopt;
                tilt_.setDrag(down ? std::optional<Vec2>(Vec2(0)) : std::nullopt);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 across the window with y downwards, so they scale
            // by the drawable size and need no pixelScale. At height 720, y 0.25 becomes 540.
            const Vec2 pixel{event.tfinger.x * float(screen.width),
                             (1.0f - event.tfinger.y) * float(screen.height)};
            if (event.type == SDL_FINGERDOWN)
                pointerDown(event.tfinger.fingerId, pixel, screen, out);
            else
                pointerUp(event.tfinger.fingerId, out);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, but in the removal event it is an instance id, hence
            // the different lookup there.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
                pads_.push_back(pad);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                // The pad leaves the list before it is closed, so the destructor cannot close it
                // again.
                std::erase(pads_, pad);
                SDL_GameControllerClose(pad);
            }
            // An unplugged pad sends no more axis events, so without this reset its last
            // deflection would go on steering.
            stick_ = Vec2(0);
            tilt_.setStick(stick_);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            // The axis reaches -32768, which gives slightly less than -1; TiltMixer::level clamps
            // it.
            const float value = float(event.caxis.value) / 32767.0f;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stick_.x = value;
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick_.y = -value;  // the stick's y grows downwards
            tilt_.setStick(stick_);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            const Uint8 button = event.cbutton.button;
            if (const int zone = zoneOfButton(button); zone >= 0) {
                if (down)
                    press(zone, out);
                else
                    release(zone, out);
            } else if (!down && (button == SDL_CONTROLLER_BUTTON_B ||
                                 button == SDL_CONTROLLER_BUTTON_START)) {
                out.push_back({InputAction::Kind::Back, {}, 0, {}});
            }
            return true;
        }
        case SDL_SENSORUPDATE:
            // Readings from any sensor other than the one opened here are ignored.
            if (sensor_ && event.sensor.which == SDL_SensorGetInstanceID(sensor_)) {
                // SDL reports m/s² with +z out of the screen; the game reads g with a device
                // lying face up at (0, 0, -1).
                const float* v = event.sensor.data;
                tilt_.setSensor(-Vec3(v[0], v[1], v[2]) / SDL_STANDARD_GRAVITY);
            }
            return true;
        default:
            return false;
    }
}

void SdlInput::finishFrame(float dt, std::vector<InputAction>& out) {
#ifdef __EMSCRIPTEN__
    // Once the page has given a reading it is passed on every frame, and as a sensor reading it
    // outranks the stick, drag and keys.
    if (pageTilt)
        tilt_.setSensor(pageTilt);
#endif
    // Runs even when nothing changed, because the key tilt moves with time and not with events.
    const Vec3 tilt = tilt_.update(dt);
    if (sentTilt_ && *sentTilt_ == tilt)
        return;
    // The scripted input starts level: a level first reading need not be sent.
    if (!sentTilt_ && tilt == Vec3(0, 0, -1)) {
        // Remembered as sent, so that later frames compare against it and a return to level is
        // sent.
        sentTilt_ = tilt;
        return;
    }
    sentTilt_ = tilt;
    out.push_back({InputAction::Kind::Tilt, tilt, 0, {}});
}

}  // namespace engine
