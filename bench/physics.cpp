// Cost of one physics step: 500 dynamic boxes resting on a height field and N small fast
// projectiles (1,000 units/s) flying over it, in the engine and in raw Bullet with the same
// shapes. The engine sweeps each body that moved far in a step with a segment from where it
// stood; the raw baseline casts the same rays with Bullet's ray test, so the ratio is the
// engine's own overhead (transform sync, contact dispatch, bookkeeping). Bullet's built-in
// continuous detection is timed beside them as a figure only.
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

// How raw Bullet keeps fast bodies from passing through what they meet.
enum class RawSweep { BuiltInContinuous, Rays };

// A body moved more than this share of its bounding radius in one step is swept (as the engine).
constexpr float kSweepShare = 0.5f;

// The nearest object a ray meets, other than the body it sweeps.
struct NearestOther : btCollisionWorld::ClosestRayResultCallback {
    NearestOther(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self;
};

// The same shapes stepped by Bullet alone.
struct RawScene {
    RawScene(int projectiles, RawSweep sweep)
        : sweep(sweep),
          dispatcher(&configuration),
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
        if (sweep == RawSweep::BuiltInContinuous) {
            body->setCcdMotionThreshold(radius * 0.5f);
            body->setCcdSweptSphereRadius(radius * 0.4f);
        }
        radii.push_back(radius);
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
    void step() {
        if (sweep == RawSweep::BuiltInContinuous) {
            world.stepSimulation(kStep, 0, kStep);
            return;
        }
        starts.clear();
        for (auto& b : bodies)
            starts.push_back(b->getWorldTransform().getOrigin());
        world.stepSimulation(kStep, 0, kStep);
        for (std::size_t i = 0; i < bodies.size(); ++i)
            stopAtWhatItMet(*bodies[i], starts[i], radii[i]);
    }
    // Casts the ray from where the body stood to where it is; at a hit the body stands at the
    // hit point and no longer moves into the surface.
    void stopAtWhatItMet(btRigidBody& body, const btVector3& from, float radius) {
        const btVector3 to = body.getWorldTransform().getOrigin();
        if (!body.isActive() || (to - from).length() <= radius * kSweepShare)
            return;
        NearestOther ray(&body, from, to);
        ray.m_collisionFilterGroup = body.getBroadphaseHandle()->m_collisionFilterGroup;
        ray.m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
        world.rayTest(from, to, ray);
        if (!ray.hasHit())
            return;
        btTransform pose = body.getWorldTransform();
        pose.setOrigin(ray.m_hitPointWorld);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        world.updateSingleAabb(&body);
        const btScalar inward = body.getLinearVelocity().dot(ray.m_hitNormalWorld);
        if (inward < 0)
            body.setLinearVelocity(body.getLinearVelocity() - ray.m_hitNormalWorld * inward);
    }
    RawSweep sweep;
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
    std::vector<float> radii;  // bounding radius of each body
    std::vector<btVector3> starts;
    std::vector<btRigidBody*> shots;
};

// Times one step of a scene.
template <typename Step>
double timed(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Manual time is the engine's step; counters give raw Bullet's steps and the engine's ratio to
// the baseline with the same rays.
void BM_PhysicsStep(benchmark::State& state) {
    int projectiles = static_cast<int>(state.range(0));
    EngineScene engineScene(projectiles);
    RawScene rays(projectiles, RawSweep::Rays);
    RawScene continuous(projectiles, RawSweep::BuiltInContinuous);
    double engineTotal = 0, raysTotal = 0, continuousTotal = 0;
    int step = 0;
    for (auto _ : state) {
        if (++step % kRelaunchEvery == 0) {
            engineScene.relaunch();
            rays.relaunch();
            continuous.relaunch();
        }
        const double engineTime = timed([&] { engineScene.world->physicsStep(kStep); });
        raysTotal += timed([&] { rays.step(); });
        continuousTotal += timed([&] { continuous.step(); });
        engineTotal += engineTime;
        state.SetIterationTime(engineTime);
    }
    const auto perStep = [](double total) {
        return benchmark::Counter(total * 1e3, benchmark::Counter::kAvgIterations);
    };
    state.counters["engine_ms"] = perStep(engineTotal);
    state.counters["raw_rays_ms"] = perStep(raysTotal);
    state.counters["raw_ccd_ms"] = perStep(continuousTotal);
    state.counters["ratio"] = raysTotal > 0 ? engineTotal / raysTotal : 0;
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
