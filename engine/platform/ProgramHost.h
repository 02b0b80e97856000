#pragma once

#include <functional>
#include <string>

#include "engine/render/RenderQuality.h"

namespace engine {

/// What surrounds the program beyond its window and devices. A desktop process needs nothing of
/// a run (this class's own behaviour); a browser page (web/src/PageHost.cpp) reads the run's
/// state, copies the settings store on to the browser's storage after each change, ends the
/// program itself and starts at a lower graphics quality. A platform's build installs its host
/// before main runs.
class ProgramHost {
  public:
    virtual ~ProgramHost() = default;

    /// A run began; state gives its state document as JSON text ("null" before its first frame).
    virtual void runStarted(std::function<std::string()> state);
    /// The settings store wrote a change to its file.
    virtual void storeWritten();
    /// The run ended with status; returns what main returns.
    virtual int runEnded(int status);
    /// The graphics quality the device starts with while the player has chosen none: Medium.
    virtual RenderQuality defaultRenderQuality() const;

    /// The program's host: the installed one, else the desktop's.
    static ProgramHost& current();
    /// Makes host the program's host (kept, not owned; it outlives main).
    static void install(ProgramHost& host);

  private:
    static ProgramHost*& installed();
};

}  // namespace engine
