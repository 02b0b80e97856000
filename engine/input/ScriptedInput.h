#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

/// Input from tests and automation scripts. Every change is taken at the next frame's sample.
/// Touch zones are held through synthetic fingers at the zone centres (the real touch path);
/// a tap is a finger that goes down and up inside one frame (one touch with phase Ended).
class ScriptedInput : public InputBackend {
  public:
    /// Fills the frame's state from what was scripted.
    void sample(InputState& state) override;

    /// Accelerometer reading in g from now on.
    void setTilt(const Vec3& acceleration) { acceleration_ = acceleration; }
    /// Holds touch zone 0..4 until releaseZone; false (nothing done) outside 0..4.
    bool holdZone(int index);
    /// Releases a held touch zone; false outside 0..4.
    bool releaseZone(int index);
    /// Presses and releases a touch zone within the next frame; false outside 0..4.
    bool tapZone(int index);
    /// A finger goes down (or moves) at a pixel (origin bottom-left).
    void touchDown(int fingerId, Vec2 position);
    /// A finger is lifted.
    void touchUp(int fingerId);
    /// The primary pointer goes down at a pixel (origin bottom-left) in the next frame and up
    /// in the one after.
    void pointerClick(Vec2 position);
    /// Moves the primary pointer without pressing.
    void pointerMove(Vec2 position) { pointerPosition_ = position; }
    /// The back key is released in the next frame.
    void pressBack() { backPending_ = true; }

    /// Finger id of a zone's synthetic held touch.
    static int zoneFinger(int index) { return 1000 + index; }
    /// Finger id of a zone's synthetic tap.
    static int tapFinger(int index) { return 2000 + index; }

  private:
    struct Finger {
        Vec2 position{0};
        bool began = true;     // not yet reported
        bool lifting = false;  // reported as Ended at the next sample, then dropped
        bool moved = false;
    };
    static bool validZone(int index);
    Vec3 acceleration_{0, 0, -1};
    Vec2 pointerPosition_{0};
    std::map<int, Finger> fingers_;
    std::vector<int> zoneTaps_;
    std::optional<Vec2> pointerClickPending_;
    bool pointerReleasePending_ = false;
    bool backPending_ = false;
};

}  // namespace engine
