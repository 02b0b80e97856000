/*
 * Lets tests check which component hooks ran and in what order. Each hook of a Recorder goes
 * through note, which appends "label.hook" to a journal owned by the fixture. Because recorders
 * share that one vector, the order between different components shows as well as the order within
 * one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

/// Records the hooks a component receives, in order, into a shared journal.
class Recorder : public engine::Component {
  public:
    /// Where components without their own journal write (set by the fixture).
    static inline std::vector<std::string>* defaultJournal = nullptr;
    // Copied from the static when the component is constructed, so a recorder not made through
    // recorder() still writes to the current test's journal.
    std::vector<std::string>* journal = defaultJournal;
    std::string label = "r";
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void Ping() { note("Ping"); }
    void Take(int value) { note("Take " + std::to_string(value)); }
    static void Reflect(engine::TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label)
            .method("Ping", &Recorder::Ping)
            .method("Take", &Recorder::Take);
    }

  private:
    // With the label "a", Take(5) adds "a.Take 5"; with a null journal the hook is dropped
    // silently.
    void note(const std::string& hook) {
        if (journal)
            journal->push_back(label + "." + hook);
    }
};

/// A fresh engine per test with quiet logs and the test types registered.
class EngineTest : public ::testing::Test, protected EngineFixture {
  protected:
    EngineTest() : EngineFixture(engine) {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        engine::TypeRegistry::global().add<Recorder>("Recorder");
        Recorder::defaultJournal = &journal;
    }
    ~EngineTest() override {
        Recorder::defaultJournal = nullptr;
        engine::Log::setPrinting(true);
    }

    Recorder* recorder(const std::string& name, const std::string& label) {
        auto* r = engine.world().create(name)->AddComponent<Recorder>();
        r->journal = &journal;
        // Set only after AddComponent returns, so any hook run inside that call is noted under the
        // default label "r".
        r->label = label;
        return r;
    }

    // Declared before engine so that it is destroyed after it: recorders keep their own pointer to
    // this vector and may still write while the engine is torn down.
    std::vector<std::string> journal;
    engine::Engine engine;
};

}  // namespace testsupport
