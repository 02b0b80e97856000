/*
 * Collects scripted input between frames and turns it into one InputState per sample. The other
 * methods only change pending members; sample copies them out, clears those meant for one frame
 * and moves each finger on towards Ended. Zone holds are ordinary fingers under reserved ids, so
 * they share the path of touchDown and touchUp.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/TouchZoneLayout.h"

namespace engine {
namespace {

Vec2 zoneCenterNow(int index) {
    const Engine& engine = Engine::current();
    return TouchZoneLayout::zoneCenter(index, engine.screenWidth(), engine.screenHeight());
}

}  // namespace

bool ScriptedInput::validZone(int index) {
    return index >= 0 && index < TouchZoneLayout::kZoneCount;
}

void ScriptedInput::sample(InputState& state) {
    state.acceleration = acceleration_;
    state.pointerDown = false;
    state.pointerUp = false;
    // The release comes before the new click. If a click was sampled last frame and another is
    // waiting, this frame reports both up and down, and pointerHeld ends true.
    if (pointerReleasePending_) {
        state.pointerUp = true;
        state.pointerHeld = false;
        pointerReleasePending_ = false;
    }
    if (pointerClickPending_) {
        pointerPosition_ = *pointerClickPending_;
        state.pointerDown = true;
        state.pointerHeld = true;
        pointerClickPending_.reset();
        pointerReleasePending_ = true;
    }
    state.pointerPosition = pointerPosition_;
    state.backReleased = backPending_;
    backPending_ = false;

    state.touches.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        Touch touch{it->first, f.position, Touch::Phase::Stationary};
        if (f.lifting)
            touch.phase = Touch::Phase::Ended;  // also a finger that went down and up since
        else if (f.began)
            touch.phase = Touch::Phase::Began;
        else if (f.moved)
            touch.phase = Touch::Phase::Moved;
        state.touches.push_back(touch);
        // Cleared once reported, so a finger that stays put is Stationary in the next frame.
        f.began = false;
        f.moved = false;
        it = f.lifting ? fingers_.erase(it) : std::next(it);
    }
    for (int index : zoneTaps_)
        state.touches.push_back({tapFinger(index), zoneCenterNow(index), Touch::Phase::Ended});
    // Taps never enter fingers_, so emptying this list is all the cleanup they need.
    zoneTaps_.clear();
}

bool ScriptedInput::holdZone(int index) {
    if (!validZone(index))
        return false;
    // Holding a zone already held only updates its finger, which does not begin again. The centre
    // is taken now, so a later change of screen size does not move it.
    touchDown(zoneFinger(index), zoneCenterNow(index));
    return true;
}

bool ScriptedInput::releaseZone(int index) {
    if (!validZone(index))
        return false;
    touchUp(zoneFinger(index));
    return true;
}

bool ScriptedInput::tapZone(int index) {
    if (!validZone(index))
        return false;
    // Unlike a hold, a tap gets its position at the sample.
    zoneTaps_.push_back(index);
    return true;
}

void ScriptedInput::touchDown(int fingerId, Vec2 position) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end() && !it->second.lifting) {
        it->second.moved = it->second.position != position;
        it->second.position = position;
        return;
    }
    fingers_[fingerId] = Finger{position};
}

// The finger is only marked here, so that sample can still report Ended before dropping it. An
// unknown id is ignored, so releaseZone returns true even for a zone that was not held.
void ScriptedInput::touchUp(int fingerId) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end())
        it->second.lifting = true;
}

void ScriptedInput::pointerClick(Vec2 position) {
    // A second click before the next sample replaces the first.
    pointerClickPending_ = position;
}

}  // namespace engine
