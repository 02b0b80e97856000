#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Settings.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

/// One spawn of a template.
struct Spawn {
    std::string name;
    engine::Vec3 position;
    engine::Quat rotation;
    float time;
    engine::Ref<engine::GameObject> copy;
};

/// Templates that exist by name and spawn empty objects, recording every spawn.
class RecordingTemplates : public engine::TemplateSource {
  public:
    std::vector<Spawn> spawns;
    bool exists(const std::string&) override { return true; }
    engine::GameObject* instantiate(const std::string& name, const engine::Vec3& position,
                                    const engine::Quat& rotation,
                                    engine::Transform* parent) override {
        engine::GameObject* copy = engine::Engine::current().world().create(name + "(Clone)");
        copy->transform().SetParent(parent, false);
        copy->transform().setPosition(position);
        copy->transform().setRotation(rotation);
        spawns.push_back({name, position, rotation, engine::Time::time(), copy});
        return copy;
    }
    /// Number of spawns of one template.
    int count(const std::string& name) const {
        int n = 0;
        for (const Spawn& s : spawns)
            n += s.name == name;
        return n;
    }
};

/// Scenes that load empty, so a test can choose the active scene and its index.
class EmptyScenes : public engine::SceneSource {
  public:
    std::function<void()> prepare(const std::string&, std::string&) override {
        return [] {};
    }
};

/// A fresh engine per test with physics, recorded spawns, quiet logs, an in-memory settings
/// store and a fixed random seed.
class EnemyTest : public ::testing::Test, protected EngineFixture {
  protected:
    EnemyTest() : EngineFixture(engine) {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        engine::Random::seed(1);
        engine::installPhysics(engine);
        engine.setTemplateSource(&templates);
        engine.setSceneSource(&scenes);
        engine::Settings::use(store.get());
    }
    ~EnemyTest() override {
        engine::Settings::use(nullptr);
        engine::Log::setPrinting(true);
    }

    /// Runs frames until game time has passed t.
    void runUntil(float t, float dt = 1.0f / 60.0f) {
        while (engine::Time::time() <= t)
            engine.frame(dt);
    }
    /// An active root object at a position.
    engine::GameObject* object(const std::string& name, const engine::Vec3& position = {0, 0, 0}) {
        engine::GameObject* o = engine.world().create(name);
        o->transform().setPosition(position);
        return o;
    }
    /// A static box collider on a named layer with a tag.
    engine::GameObject* box(const std::string& name, const engine::Vec3& position,
                            const engine::Vec3& size, const std::string& layer = "Default",
                            const std::string& tag = "Untagged") {
        engine::GameObject* o = object(name, position);
        o->setLayer(engine::Layers::NameToLayer(layer));
        o->setTag(tag);
        o->AddComponent<engine::BoxCollider>()->size = size;
        return o;
    }
    /// The gunship: an object "Player" with a collider on the "Player" layer.
    engine::GameObject* player(const engine::Vec3& position) {
        return box("Player", position, {2, 2, 2}, "Player", "Player");
    }

    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openInMemory();
    RecordingTemplates templates;
    EmptyScenes scenes;
    engine::Engine engine;
};

/// Component-wise comparison of two vectors.
inline void expectNear(const engine::Vec3& a, const engine::Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace testsupport
