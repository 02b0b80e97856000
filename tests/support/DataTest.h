#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/DataLibrary.h"
#include "tests/support/TempDir.h"

namespace testsupport {

/// A field of every kind scene data can set.
enum class Mood { Calm, Angry };

/// A second type, for component references.
class Buddy : public engine::Component {
  public:
    int level = 1;
    static void Reflect(engine::TypeBuilder<Buddy>& t) { t.field("level", &Buddy::level); }
};

/// Carries one field of each kind and notes what Awake saw.
class Probe : public engine::Component {
  public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    engine::Vec3 offset{0};
    engine::Color tint{};
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<Buddy> buddy;
    engine::Template spawn;
    std::vector<int> numbers;
    bool awakeSawTarget = false;
    int awakeCount = 0;

    void Awake() override {
        awakeSawTarget = static_cast<bool>(target);
        awakeCount = count;
    }
    static void Reflect(engine::TypeBuilder<Probe>& t) {
        t.field("flag", &Probe::flag)
            .field("count", &Probe::count)
            .field("speed", &Probe::speed)
            .field("label", &Probe::label)
            .field("mood", &Probe::mood)
            .field("offset", &Probe::offset)
            .field("tint", &Probe::tint)
            .field("target", &Probe::target)
            .field("anchor", &Probe::anchor)
            .field("buddy", &Probe::buddy)
            .field("spawn", &Probe::spawn)
            .field("numbers", &Probe::numbers);
    }
};

/// A data root in a temporary folder, filled by the test, with an engine reading it.
class DataTest : public ::testing::Test {
  protected:
    DataTest() {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        auto& registry = engine::TypeRegistry::global();
        registry.addEnum<Mood>("DataMood", {{"Calm", 0}, {"Angry", 1}});
        registry.add<Buddy>("DataBuddy");
        registry.add<Probe>("DataProbe");
    }
    ~DataTest() override { engine::Log::setPrinting(true); }

    /// Writes a file below the data root.
    void write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = std::filesystem::path(root.path()) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    /// Writes scenes (name -> JSON text; files NAME.json) and their scene list.
    void writeScenes(const std::vector<std::pair<std::string, std::string>>& scenes) {
        std::string list = "{\"scenes\": [";
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            list += (i ? ", " : "") + std::string("{\"name\": \"") + scenes[i].first +
                    "\", \"file\": \"" + scenes[i].first + ".json\"}";
            write("scenes/" + scenes[i].first + ".json", scenes[i].second);
        }
        write("scenes/list.json", list + "]}");
    }
    /// Reads the scene list and hands the library to the engine.
    void attach() {
        std::string error;
        ASSERT_TRUE(library.readSceneList(error)) << error;
        engine.setSceneList(library.sceneNames());
        engine.setSceneSource(&library);
        engine.setTemplateSource(&library);
    }
    /// Loads a scene now; the error text when it fails.
    std::string load(const std::string& scene) {
        std::string error;
        return engine.loadSceneNow(scene, &error) ? "" : error;
    }
    /// The object at a path, inactive ones included.
    engine::GameObject* object(const std::string& path) {
        return engine.world().findIncludingInactive(path);
    }

    TempDir root;
    engine::DataLibrary library{root.path()};
    engine::Engine engine;
};

}  // namespace testsupport
