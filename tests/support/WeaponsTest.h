#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/registerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/gui/registerGui.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/registerEngine.h"
#include "game/register.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/CodeTemplates.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

/// An audio backend that keeps the name of every clip played once.
class RecordingAudio : public engine::AudioBackend {
  public:
    explicit RecordingAudio(std::vector<std::string>& played) : played_(played) {}
    void sync(const std::vector<const engine::AudioSource*>&,
              const engine::AudioListener*) override {}
    void playOneShot(const engine::AudioSource&, const engine::AudioClip& clip, float) override {
        played_.push_back(clip ? clip->name : "");
    }
    void sourceRemoved(const engine::AudioSource&) override {}
    void setSuspended(bool) override {}

  private:
    std::vector<std::string>& played_;
};
/// A fresh engine per test with physics, audio (recording one-shot clips) and the overlay pass,
/// every type registered, a seeded random generator and the shared game state reset.
class WeaponsTest : public ::testing::Test, protected EngineFixture {
  protected:
    WeaponsTest() : EngineFixture(engine) {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        engine::registerEngineTypes();
        game::registerGameTypes();
        engine::Random::seed(1);
        game::GlobalGameState::resetClassState();
        engine::installPhysics(engine);
        engine::installAudio(engine, std::make_unique<RecordingAudio>(played));
        engine::installGui(engine);
        engine.setTemplateSource(&templates);
    }
    ~WeaponsTest() override {
        game::GlobalGameState::resetClassState();
        engine::Log::setPrinting(true);
    }

    /// A root object at a position.
    engine::GameObject* object(const std::string& name, const engine::Vec3& position = {},
                               const std::string& tag = "Untagged") {
        engine::GameObject* o = engine.world().create(name);
        o->transform().setPosition(position);
        o->setTag(tag);
        return o;
    }
    /// Adds a box collider of half size extent.
    static engine::BoxCollider* box(engine::GameObject& o, float extent = 1) {
        auto* c = o.AddComponent<engine::BoxCollider>();
        c->size = engine::Vec3(extent * 2);
        return c;
    }
    /// Adds a rigid body without gravity.
    static engine::Rigidbody* body(engine::GameObject& o, bool kinematic = false) {
        auto* b = o.AddComponent<engine::Rigidbody>();
        b->useGravity = false;
        b->isKinematic = kinematic;
        return b;
    }
    /// How often a clip was played once.
    int playedCount(const std::string& clip) const {
        int n = 0;
        for (const std::string& p : played)
            n += p == clip ? 1 : 0;
        return n;
    }

    std::vector<std::string> played;
    CodeTemplates templates;
    engine::Engine engine;
};

}  // namespace testsupport
