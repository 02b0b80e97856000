#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace testsupport {

/// Counts its frames and the calls it receives by name.
class AppCounter : public engine::Component {
  public:
    std::string label;
    int hits = 0;
    int updates = 0;
    std::string greeting;
    engine::Ref<engine::GameObject> partner;

    void Update() override { ++updates; }
    void Hit() { ++hits; }
    void Add(int n) { hits += n; }
    void Greet(std::string text) { greeting = text; }
    void Aim(engine::GameObject* object) { partner = object; }
    static void Reflect(engine::TypeBuilder<AppCounter>& t) {
        t.field("label", &AppCounter::label)
            .field("hits", &AppCounter::hits)
            .field("greeting", &AppCounter::greeting)
            .field("partner", &AppCounter::partner)
            .method("Hit", &AppCounter::Hit)
            .method("Add", &AppCounter::Add)
            .method("Greet", &AppCounter::Greet)
            .method("Aim", &AppCounter::Aim);
    }
};

/// The test data roots.
inline std::string fixture(const std::string& name) {
    return std::string(RF_FIXTURE_DIR) + "/" + name;
}

/// A headless in-memory run over the app fixture, started in its first scene.
class RunnerTest : public ::testing::Test {
  protected:
    RunnerTest() {
        engine::Log::setPrinting(false);
        engine::TypeRegistry::global().add<AppCounter>("AppCounter");
    }
    ~RunnerTest() override { engine::Log::setPrinting(true); }

    /// Starts the run with options changed by adjust.
    void start(const std::function<void(app::RunOptions&)>& adjust = {}) {
        app::RunOptions options;
        options.headless = true;
        options.memoryStore = true;
        options.dataRoot = fixture("app");
        if (adjust)
            adjust(options);
        runner = std::make_unique<app::GameRunner>(options);
        std::string error;
        int status = 0;
        ASSERT_TRUE(runner->start(error, status)) << error;
    }
    /// Parses and runs a script on the run; its exit status, with what it printed in printed.
    int script(const std::string& text) {
        app::Script parsed;
        std::string error;
        if (!app::Script::parse(text, "test.script", parsed, error)) {
            printed = error;
            return 2;
        }
        ::testing::internal::CaptureStderr();
        int status = parsed.run(*runner);
        printed = ::testing::internal::GetCapturedStderr();
        return status;
    }
    /// The value at a JSON Pointer of the state document.
    nlohmann::json at(const std::string& pointer) {
        return runner->state().at(nlohmann::json::json_pointer(pointer));
    }
    /// The component AppCounter of the object at path.
    AppCounter* counter(const std::string& path) {
        engine::GameObject* object = runner->engine().world().findIncludingInactive(path);
        return object ? object->GetComponent<AppCounter>() : nullptr;
    }

    std::unique_ptr<app::GameRunner> runner;
    std::string printed;
};

}  // namespace testsupport
