// Cost of one physics step: 500 dynamic boxes resting on a height field and N small fast
// projectiles (1,000 units/s) flying over it, in the engine and in raw Bullet with the same
// shapes. The engine's extra work is the transform sync, the contact dispatch and its own sweep
// of fast bodies; raw Bullet sweeps them with its built-in continuous detection instead.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace {

constexpr int kResolution = 129;
constexpr float kTerrainSize = 4000;
constexpr float kTerrainHeight = 40;
constexpr int kBodies = 500;
constexpr float kProjectileRadius = 0.1f;
constexpr float kStep = 0.02f;
constexpr int kRelaunchEvery = 25;  // steps before the projectiles are sent out again

float hill(float x, float z) {
    return 0.5f + 0.25f * std::sin(x * 0.01f) + 0.25f * std::cos(z * 0.013f);
}

// Where projectile i starts and how fast it flies, the same for both worlds.
void launch(int i, engine::Vec3& position, engine::Vec3& velocity) {
    float angle = static_cast<float>(i) * 2.399963f;  // golden angle: even spread
    float ring = 200.0f + static_cast<float>(i % 97) * 5.0f;
    position = engine::Vec3(std::cos(angle) * ring, 60, std::sin(angle) * ring);
    velocity = engine::Vec3(std::cos(angle + 1.3f), -0.05f, std::sin(angle + 1.3f)) * 1000.0f;
}

engine::Vec3 bodyPosition(int i) {
    return engine::Vec3(static_cast<float>(i % 25) * 3.0f - 36, 50,
                        static_cast<float>(i / 25) * 3.0f - 30);
}

// The scene in the engine.
struct EngineScene {
    explicit EngineScene(int projectiles) {
        engine::Log::setPrinting(false);
        world = engine::installPhysics(engine);
        auto* terrainObject = engine.world().create("Terrain");
        terrainObject->transform().setPosition(
            engine::Vec3(-kTerrainSize / 2, 0, -kTerrainSize / 2));
        auto* terrain = terrainObject->AddComponent<engine::TerrainCollider>();
        terrain->resolution = kResolution;
        terrain->size = engine::Vec3(kTerrainSize, kTerrainHeight, kTerrainSize);
        terrain->setHeightFunction([](float x, float z) { return hill(x, z) * kTerrainHeight; });
        for (int i = 0; i < kBodies; ++i) {
            auto* o = engine.world().create("Crate");
            o->transform().setPosition(bodyPosition(i));
            o->AddComponent<engine::BoxCollider>();
            o->AddComponent<engine::Rigidbody>();
        }
        for (int i = 0; i < projectiles; ++i) {
            auto* o = engine.world().create("Bullet");
            o->AddComponent<engine::SphereCollider>()->radius = kProjectileRadius;
            auto* body = o->AddComponent<engine::Rigidbody>();
            body->useGravity = false;
            shots.push_back(body);
        }
        relaunch();
    }
    void relaunch() {
        for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
            engine::Vec3 p, v;
            launch(i, p, v);
            shots[static_cast<std::size_t>(i)]->MovePosition(p);
            shots[static_cast<std::size_t>(i)]->setVelocity(v);
        }
    }
    engine::Engine engine;
    engine::PhysicsWorld* world = nullptr;
    std::vector<engine::Rigidbody*> shots;
};

// The same shapes stepped by Bullet alone.
struct RawScene {
    explicit RawScene(int projectiles)
        : dispatcher(&configuration),
          world(&dispatcher, &broadphase, &solver, &configuration),
          box(btVector3(0.5f, 0.5f, 0.5f)),
          sphere(kProjectileRadius) {
        heights.resize(kResolution * kResolution);
        float cell = kTerrainSize / (kResolution - 1);
        for (int j = 0; j < kResolution; ++j)
            for (int i = 0; i < kResolution; ++i)
                heights[static_cast<std::size_t>(j * kResolution + i)] =
                    hill(static_cast<float>(i) * cell, static_cast<float>(j) * cell) *
                    kTerrainHeight;
        terrain = std::make_unique<btHeightfieldTerrainShape>(
            kResolution, kResolution, heights.data(), 0.0f, kTerrainHeight, 1, false);
        terrain->setLocalScaling(btVector3(cell, 1, cell));
        terrain->buildAccelerator();
        ground.setCollisionShape(terrain.get());
        ground.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(0, kTerrainHeight / 2, 0)));
        world.addCollisionObject(&ground, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        btVector3 inertia;
        box.calculateLocalInertia(1, inertia);
        for (int i = 0; i < kBodies; ++i) {
            engine::Vec3 p = bodyPosition(i);
            add(box, inertia, btVector3(p.x, p.y, p.z), 0.866f);
        }
        sphere.calculateLocalInertia(1, inertia);
        for (int i = 0; i < projectiles; ++i) {
            engine::Vec3 p, v;
            launch(i, p, v);
            shots.push_back(add(sphere, inertia, btVector3(p.x, p.y, p.z), kProjectileRadius));
        }
        for (btRigidBody* s : shots)
            s->setGravity(btVector3(0, 0, 0));
        relaunch();
    }
    ~RawScene() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }
    btRigidBody* add(btCollisionShape& shape, const btVector3& inertia, const btVector3& at,
                     float radius) {
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &shape, inertia));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        body->setCcdMotionThreshold(radius * 0.5f);
        body->setCcdSweptSphereRadius(radius * 0.4f);
        body->setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(body.get());
        if (&shape == &sphere)
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }
    void relaunch() {
        for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
            engine::Vec3 p, v;
            launch(i, p, v);
            btRigidBody* s = shots[static_cast<std::size_t>(i)];
            s->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            s->setInterpolationWorldTransform(s->getWorldTransform());
            s->setLinearVelocity(btVector3(v.x, v.y, v.z));
            s->activate(true);
        }
    }
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btBoxShape box;
    btSphereShape sphere;
    std::vector<float> heights;
    std::unique_ptr<btHeightfieldTerrainShape> terrain;
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> shots;
};

double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Manual time is the engine's step; counters give raw Bullet's step and the ratio.
void BM_PhysicsStep(benchmark::State& state) {
    int projectiles = static_cast<int>(state.range(0));
    EngineScene engineScene(projectiles);
    RawScene raw(projectiles);
    double engineTotal = 0, rawTotal = 0;
    int step = 0;
    for (auto _ : state) {
        if (++step % kRelaunchEvery == 0) {
            engineScene.relaunch();
            raw.relaunch();
        }
        auto start = std::chrono::steady_clock::now();
        engineScene.world->physicsStep(kStep);
        double engineTime = seconds(start);
        start = std::chrono::steady_clock::now();
        raw.world.stepSimulation(kStep, 0, kStep);
        rawTotal += seconds(start);
        engineTotal += engineTime;
        state.SetIterationTime(engineTime);
    }
    state.counters["raw_ms"] =
        benchmark::Counter(rawTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["engine_ms"] =
        benchmark::Counter(engineTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawTotal > 0 ? engineTotal / rawTotal : 0;
}

BENCHMARK(BM_PhysicsStep)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
