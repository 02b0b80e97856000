/*
 * Checks when a scene load takes effect and what happens when it can't. CodeScenes stands in for
 * scene files, handing the engine a function that builds the scene or an error text.
 * SceneManager::LoadScene merely records a request, and the next engine.frame carries it out,
 * while loadSceneNow acts at once and gives each test its starting scene. A request that fails
 * leaves the current scene and its objects as they were.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

/// Scenes made in code: each builds one object named after the scene.
class CodeScenes : public SceneSource {
  public:
    // Preparing is kept apart from building: an empty function with the error filled in means
    // failure, and the engine learns this before anything of the current scene is removed.
    std::function<void()> prepare(const std::string& name, std::string& error) override {
        if (name == "Broken") {
            error = "Broken.json: bad data";
            return {};
        }
        // The name is captured by value, as the function runs after prepare has returned.
        return [name] { Engine::current().world().create(name + " Root"); };
    }
};

class Loader : public Component {
  public:
    std::vector<std::string> seen;
    void Go() {
        SceneManager::LoadScene("Second");
        seen.push_back(SceneManager::activeSceneName());  // still the old scene
    }
    static void Reflect(TypeBuilder<Loader>& t) { t.method("Go", &Loader::Go); }
};

class SceneLoadTest : public EngineTest {
  protected:
    SceneLoadTest() {
        TypeRegistry::global().add<Loader>("Loader");
        engine.setSceneSource(&scenes);
        // Positions in this list are the scene indices, so "Second" is 1.
        engine.setSceneList({"First", "Second", "Broken"});
    }
    CodeScenes scenes;
};

TEST_F(SceneLoadTest, LoadRequestedInAHandlerHappensAtTheEndOfTheFrame) {
    ASSERT_TRUE(engine.loadSceneNow("First"));
    auto* loader = engine.world().create("Loader")->AddComponent<Loader>();
    // Without this the loader would be destroyed along with First Root, and the later lookup of it
    // would fail.
    DontDestroyOnLoad(&loader->gameObject());
    loader->Go();
    EXPECT_EQ(loader->seen, (std::vector<std::string>{"First"}));
    EXPECT_NE(engine.world().find("First Root"), nullptr);
    engine.frame(0.01f);
    EXPECT_EQ(engine.world().find("First Root"), nullptr);
    EXPECT_NE(engine.world().find("Second Root"), nullptr);
    EXPECT_NE(engine.world().find("Loader"), nullptr);  // kept across the load
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
}

TEST_F(SceneLoadTest, BadSceneLeavesTheCurrentOneInPlace) {
    ASSERT_TRUE(engine.loadSceneNow("First"));
    SceneManager::LoadScene("Broken");
    engine.frame(0.01f);
    EXPECT_EQ(SceneManager::activeSceneName(), "First");
    EXPECT_NE(engine.world().find("First Root"), nullptr);
    EXPECT_TRUE(Log::contains("Broken.json: bad data"));
}

TEST_F(SceneLoadTest, UnknownSceneNameIsReportedAndIgnored) {
    ASSERT_TRUE(engine.loadSceneNow("First"));
    // Neither request names a listed scene: the text matches no entry, and 7 is outside the
    // indices 0 to 2.
    SceneManager::LoadScene("../../etc/passwd");
    SceneManager::LoadScene(7);
    engine.frame(0.01f);
    EXPECT_EQ(SceneManager::activeSceneName(), "First");
    EXPECT_TRUE(Log::contains("not in the scene list"));
}

}  // namespace
