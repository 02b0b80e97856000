#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace testsupport {

/// Frame time of the frame-stepped tests.
inline constexpr float kFrameTime = 1.0f / 60.0f;

/// What every fixture that owns an engine offers its tests: frames at a fixed frame time and
/// object trees. The fixture hands over its engine member, which is used only once the fixture
/// is built.
class EngineFixture {
  protected:
    explicit EngineFixture(engine::Engine& engine) : engine_(engine) {}

    /// Runs n frames of dt seconds.
    void frames(int n = 1, float dt = kFrameTime) {
        for (int i = 0; i < n; ++i)
            engine_.frame(dt);
    }
    /// A new active object under parent at a local position.
    engine::GameObject* child(engine::GameObject& parent, const std::string& name,
                              const engine::Vec3& local = {}) {
        engine::GameObject* o = engine_.world().create(name);
        o->transform().SetParent(&parent.transform(), false);
        o->transform().setLocalPosition(local);
        return o;
    }

  private:
    engine::Engine& engine_;
};

}  // namespace testsupport
