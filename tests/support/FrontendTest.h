#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/registerEngine.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsStore.h"
#include "game/ads/AdManager.h"
#include "game/frontend/AllGUI.h"
#include "game/player/PlayerControl.h"
#include "game/register.h"
#include "game/state/GlobalEngine.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

/// Scenes made in code: a scene name maps to a step that builds its objects (none by default).
class CodeScenes : public engine::SceneSource {
  public:
    std::map<std::string, std::function<void()>> builders;
    std::function<void()> prepare(const std::string& name, std::string&) override {
        auto found = builders.find(name);
        return found != builders.end() ? found->second : [] {};
    }
};

/// The scene list the front end loads by name.
inline const std::vector<std::string> kSceneList{
    "main menu", "Loading",  "Sea",   "Desert", "ArabianCity", "Snow",   "DarkOcean",
    "Sea 1",     "Desert 1", "Sea 2", "Snow 1", "DarkOcean 1", "Level1", "Level2"};

/// A fresh engine with the game's types, an in-memory settings store, code scenes and the
/// class-wide state of the front end, the run state and the ad manager reset.
class FrontendTest : public ::testing::Test, protected EngineFixture {
  protected:
    FrontendTest() : EngineFixture(engine) {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        engine::registerEngineTypes();
        game::registerGameTypes();
        engine::Settings::use(store.get());
        resetClassState();
        engine.setSceneList(kSceneList);
        engine.setSceneSource(&scenes);
    }
    ~FrontendTest() override {
        resetClassState();
        engine::Settings::use(nullptr);
        engine::Log::setPrinting(true);
    }

    static void resetClassState() {
        game::GlobalEngine::resetClassState();
        game::AllGUI::instance = nullptr;
        game::AllGUI::unlockimg2 = false;
        game::AdManager::_Instance = nullptr;
        game::PlayerControl::_Instance = nullptr;
    }

    /// Makes name the active scene (its code builder, if any, runs).
    void enterScene(const std::string& name) { ASSERT_TRUE(engine.loadSceneNow(name)); }

    /// A new active object, under parent when given.
    engine::GameObject* make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine.world().create(name);
        if (parent)
            object->transform().SetParent(&parent->transform());
        return object;
    }

    /// Runs frames until seconds of game time have passed (the time scale must be above 0).
    void gameSeconds(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f)
            engine.frame(1.0f / 60.0f);
    }
    /// Releases the back key and runs the frame update of front (a scene load it requests
    /// waits for the next frame).
    void pressBack(game::AllGUI& front) {
        engine.input().backReleased = true;
        front.Update();
        engine.input().backReleased = false;
    }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openInMemory();
    engine::Engine engine;
    CodeScenes scenes;
};

}  // namespace testsupport
