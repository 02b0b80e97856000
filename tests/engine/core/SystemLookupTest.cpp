/*
 * Checks how an Engine finds its services by type and which of them hear of the OnGUI pass.
 * Services are handed over through addSystem, which returns a pointer for the test to compare with
 * what system<T>() finds. The lookups are repeated after additions and across two engines, so an
 * answer remembered from an earlier lookup can't go unnoticed. The overlay test has watchers and
 * drawers write to one shared log, which shows their order relative to each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

class FirstService : public EngineSystem {};
class SecondService : public EngineSystem {};
class DerivedService : public FirstService {};

std::vector<std::string> guiLog;

class OverlayDrawer : public Component {
  public:
    void OnGUI() override { guiLog.push_back("draw " + name()); }
};

// Hears of each OnGUI call when it says it watches them, else not at all.
class OverlayWatcher : public EngineSystem {
  public:
    OverlayWatcher(std::string label, bool watches) : label_(std::move(label)), watches_(watches) {}
    // The answer decides whether beforeOnGUI is called for this service at all.
    bool watchesOnGUI() const override { return watches_; }
    void beforeOnGUI(Component& component) override {
        guiLog.push_back(label_ + " before " + component.name());
    }

  private:
    std::string label_;
    bool watches_;
};

TEST(SystemLookupTest, FindsTheFirstServiceOfATypeOrItsDerived) {
    Engine engine;
    auto* derived = engine.addSystem(std::make_unique<DerivedService>());
    auto* first = engine.addSystem(std::make_unique<FirstService>());
    // The derived service was added first and also counts as a FirstService, so it wins over the
    // exact type added after it. Order of addition decides, not closeness of type.
    EXPECT_EQ(engine.system<FirstService>(), derived);
    EXPECT_EQ(engine.system<DerivedService>(), derived);
    EXPECT_NE(engine.system<FirstService>(), first);
    EXPECT_EQ(engine.system<SecondService>(), nullptr);
}

TEST(SystemLookupTest, AServiceAddedAfterALookupIsFound) {
    Engine engine;
    // This miss must not be remembered as the final answer, or the service added next would stay
    // hidden. The two lookups afterwards check both the first answer and a repeated one.
    EXPECT_EQ(engine.system<SecondService>(), nullptr);
    auto* second = engine.addSystem(std::make_unique<SecondService>());
    EXPECT_EQ(engine.system<SecondService>(), second);
    EXPECT_EQ(engine.system<SecondService>(), second);
}

TEST(SystemLookupTest, EachEngineAnswersWithItsOwnServices) {
    Engine outer;
    auto* outerService = outer.addSystem(std::make_unique<FirstService>());
    EXPECT_EQ(outer.system<FirstService>(), outerService);
    {
        Engine inner;
        // The outer engine has already answered for this same type, so a result shared between
        // engines would show up here as a wrong non-null pointer.
        EXPECT_EQ(inner.system<FirstService>(), nullptr);
        auto* innerService = inner.addSystem(std::make_unique<FirstService>());
        EXPECT_EQ(inner.system<FirstService>(), innerService);
    }
    // The inner engine and its service are destroyed by now, and the outer one must still give its
    // own.
    EXPECT_EQ(outer.system<FirstService>(), outerService);
}

TEST(SystemLookupTest, OnlyServicesThatWatchTheOverlayPassHearOfEachOnGUI) {
    // The log is a global, so entries from an earlier run are dropped first.
    guiLog.clear();
    Engine engine;
    engine.addSystem(std::make_unique<OverlayWatcher>("first", true));
    engine.addSystem(std::make_unique<OverlayWatcher>("silent", false));
    engine.addSystem(std::make_unique<OverlayWatcher>("second", true));
    engine.world().create("A")->AddComponent<OverlayDrawer>();
    engine.world().create("B")->AddComponent<OverlayDrawer>();
    engine.frame(1.0f / 60.0f);
    // Watchers are called in the order they were added, and all of them before each component
    // draws, rather than once for the whole pass.
    EXPECT_EQ(guiLog, (std::vector<std::string>{"first before A", "second before A", "draw A",
                                                "first before B", "second before B", "draw B"}));
}

}  // namespace
