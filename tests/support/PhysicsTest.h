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

namespace engine::testing_support {

/// Records every contact its object hears of.
class ContactRecorder : public Component {
  public:
    std::vector<Collision> contacts;
    void OnCollisionEnter(const Collision& collision) override { contacts.push_back(collision); }
};

/// An engine with physics, one fixed step (0.02 s) per frame.
class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        Log::setPrinting(false);
        Log::clear();
        registerPhysicsTypes();
        installPhysics(engine);
    }

    /// Runs n frames of one physics step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(0.02f);
    }

    GameObject* object(const std::string& name, const Vec3& position = Vec3(0)) {
        GameObject* o = engine.world().create(name);
        o->transform().setPosition(position);
        return o;
    }

    /// A static box.
    BoxCollider* box(const std::string& name, const Vec3& position, const Vec3& size) {
        auto* c = object(name, position)->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }

    /// A dynamic sphere body.
    Rigidbody* ball(const std::string& name, const Vec3& position, float radius = 0.5f) {
        GameObject* o = object(name, position);
        o->AddComponent<SphereCollider>()->radius = radius;
        return o->AddComponent<Rigidbody>();
    }

    Engine engine;
};

}  // namespace engine::testing_support
