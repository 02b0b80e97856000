/*
 * Runs the game in a window and can write the player's input as a script. open comes first, then
 * startRecording, then beginFrame and endFrame around each frame, and finish at the end.
 * beginFrame polls the host, sets the frame time and passes the actions to record, which gathers
 * quiet frames into one line. finish writes the last of them and saves the screenshot.
 */
#include "app/WindowedSession.h"

#include <algorithm>
#include <cstdio>

#include "app/GameRunner.h"
#include "app/Version.h"
#include "engine/platform/sdl/WindowedHost.h"

namespace app {

std::string exactNumber(float value) {
    char text[32];
    // Nine significant digits are enough to tell any two floats apart: 1/60 is written as
    // 0.0166666675 and reads back as the same float.
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

std::string scriptLine(const engine::InputAction& action) {
    using Kind = engine::InputAction::Kind;
    switch (action.kind) {
        case Kind::Tilt:
            return "tilt " + exactNumber(action.tilt.x) + " " + exactNumber(action.tilt.y) + " " +
                   exactNumber(action.tilt.z);
        case Kind::ZoneDown:
            return "zone " + std::to_string(action.zone) + " down";
        case Kind::ZoneUp:
            return "zone " + std::to_string(action.zone) + " up";
        case Kind::Pointer:
            return "pointer " + exactNumber(action.point.x) + " " + exactNumber(action.point.y);
        case Kind::Back:
            return "key back";
    }
    return "";
}

// Keeps a reference to the runner, which must outlive the session.
WindowedSession::WindowedSession(GameRunner& runner)
    : runner_(runner), host_(std::make_unique<engine::WindowedHost>()) {}

// Defined here because the header only declares WindowedHost, and unique_ptr needs the complete
// type to delete it.
WindowedSession::~WindowedSession() = default;

bool WindowedSession::open(std::string& error) {
    const RunOptions& options = runner_.options();
    engine::WindowOptions window;
    window.title = std::string("Rotorfall ") + gameVersion();
    window.width = options.width;
    window.height = options.height;
    if (!host_->open(window, error))
        return false;
    // Takes the size in pixels from the opened window, which may differ from the size asked for.
    runner_.engine().setScreenSize(host_->window().pixelWidth(), host_->window().pixelHeight());
    return true;
}

bool WindowedSession::startRecording(std::string& error) {
    const std::string& file = runner_.options().record;
    // Without --record the stream stays closed, and the later steps test is_open to skip
    // recording.
    if (file.empty())
        return true;
    recording_.open(file, std::ios::binary | std::ios::trunc);
    if (!recording_) {
        error = "--record: cannot write \"" + file + "\"";
        return false;
    }
    return true;
}

bool WindowedSession::beginFrame() {
    engine::Engine& engine = runner_.engine();
    // Remembered before the poll, so that a resize during it can be noticed below.
    const int width = engine.screenWidth(), height = engine.screenHeight();
    actions_.clear();
    host_->poll(engine, runner_.input(), actions_);
    // Leaves before recording, so the frame in which the player quits is not in the script.
    if (engine.quitRequested())
        return false;
    // Real time drives the frame (unless the run steps a fixed one); a script's dt keeps within
    // what a script may say.
    const float dt = std::clamp(host_->frameTime(), 1e-4f, 10.0f);
    if (!runner_.options().fixedFrameTime)
        runner_.setFrameTime(dt);
    if (recording_.is_open()) {
        // Waits for the first recorded frame, so the header gives the screen size as it is after
        // the poll.
        if (!headerWritten_)
            writeHeader();
        if (engine.screenWidth() != width || engine.screenHeight() != height) {
            // Writes the waiting frames first, so the note stands between the frames before and
            // after the change.
            flushFrames();
            recording_ << "# the window became " << engine.screenWidth() << "x"
                       << engine.screenHeight() << " (a replay keeps its --size)\n";
        }
        record(actions_, dt);
    }
    return true;
}

void WindowedSession::writeHeader() {
    const engine::Engine& engine = runner_.engine();
    // Each header line starts with # and so is a comment to the script. The scene name is quoted
    // because names such as "Sea 1" contain a space.
    recording_ << "# Input of a windowed run of rotorfall. Replay it with:\n"
               << "#   rotorfall --headless --seed " << runner_.seed() << " --size "
               << engine.screenWidth() << "x" << engine.screenHeight() << " --scene \""
               << engine.activeSceneName() << "\" --ads " << runner_.options().ads << " --script "
               << runner_.options().record << "\n";
    headerWritten_ = true;
}

void WindowedSession::record(const std::vector<engine::InputAction>& actions, float dt) {
    // A frame joins the waiting group only without input and with exactly the same dt. Three quiet
    // frames of 0.25 s, a click in the fourth and a quiet fifth give: dt 0.25, frames 3, the
    // pointer line, frames 2.
    if (actions.empty() && pendingFrames_ > 0 && dt == recordedDt_) {
        ++pendingFrames_;
        return;
    }
    flushFrames();
    // Input is written before the frames line that counts its own frame, so a replay applies it
    // ahead of that frame.
    for (const engine::InputAction& action : actions)
        recording_ << scriptLine(action) << "\n";
    // recordedDt_ starts at 0, below the smallest clamped frame time, so the first frame writes
    // its dt.
    if (dt != recordedDt_) {
        recording_ << "dt " << exactNumber(dt) << "\n";
        recordedDt_ = dt;
    }
    pendingFrames_ = 1;
}

void WindowedSession::flushFrames() {
    if (pendingFrames_ > 0)
        recording_ << "frames " << pendingFrames_ << "\n";
    pendingFrames_ = 0;
}

void WindowedSession::endFrame() {
    host_->present(runner_.engine());
}

bool WindowedSession::finish(std::string& error) {
    bool ok = true;
    if (recording_.is_open()) {
        flushFrames();
        recording_.close();
        // Stream errors persist, so this one test after close covers earlier failed writes as well
        // as the final flush.
        if (!recording_) {
            error = "--record: cannot write \"" + runner_.options().record + "\"";
            ok = false;
        }
    }
    const std::string& screenshot = runner_.options().screenshot;
    // Skipped after a failed recording, which keeps that error message.
    if (ok && !screenshot.empty())
        ok = host_->saveScreenshot(runner_.engine(), screenshot, error);
    return ok;
}

}  // namespace app
