/*
 * Builds small physics scenes in code and advances them by hand. Boxes and balls both start from
 * object(), which places them before their components are added; a test then calls steps() and
 * checks the bodies or the contacts a recorder has gathered.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/registerPhysics.h"

namespace testsupport {

/// Records every contact its object hears of.
class ContactRecorder : public engine::Component {
  public:
    std::vector<engine::Collision> contacts;
    void OnCollisionEnter(const engine::Collision& collision) override {
        // Stores a copy, so the entry outlasts the callback; entries pile up in order of arrival
        // across steps.
        contacts.push_back(collision);
    }
};

/// An engine with physics, one fixed step (0.02 s) per frame.
class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        engine::Log::setPrinting(false);
        engine::Log::clear();
        engine::registerPhysicsTypes();
        engine::installPhysics(engine);
    }

    /// Runs n frames of one physics step each.
    void steps(int n) {
        // 50 frames make one second of game time; zero or a negative n runs none.
        for (int i = 0; i < n; ++i)
            engine.frame(0.02f);
    }

    engine::GameObject* object(const std::string& name,
                               const engine::Vec3& position = engine::Vec3(0)) {
        engine::GameObject* o = engine.world().create(name);
        o->transform().setPosition(position);
        return o;
    }

    /// A static box.
    engine::BoxCollider* box(const std::string& name, const engine::Vec3& position,
                             const engine::Vec3& size) {
        auto* c = object(name, position)->AddComponent<engine::BoxCollider>();
        // Full edge lengths, not half extents: 2 reaches 1 to each side of the centre.
        c->size = size;
        return c;
    }

    /// A dynamic sphere body.
    engine::Rigidbody* ball(const std::string& name, const engine::Vec3& position,
                            float radius = 0.5f) {
        engine::GameObject* o = object(name, position);
        o->AddComponent<engine::SphereCollider>()->radius = radius;
        // Mass and gravity keep the component's defaults.
        return o->AddComponent<engine::Rigidbody>();
    }

    // GoogleTest constructs the fixture anew for each test, so objects never carry over.
    engine::Engine engine;
};

}  // namespace testsupport
