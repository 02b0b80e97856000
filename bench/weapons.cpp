// Frame cost of projectiles in flight (bullets and rockets with Damage), seeking missiles and
// blast damage, with and without the physics step, and how the seekers' cost grows with the
// number of "Enemy" targets while untagged scenery stays out of their scan.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/registerEngine.h"
#include "game/register.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageControl.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/MoverMYMissile.h"
#include "game/weapons/MoverMissile.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr int kProjectiles = 2000;
constexpr int kSeekers = 50;
// Projectiles live 5 s at most; the scene is rebuilt (untimed) before they run out.
constexpr int kFramesPerScene = 200;

/// Takes the "SetDamage" relayed by DamageControl.
class BenchHealth : public engine::Component {
  public:
    int health = 1000000;
    void SetDamage(int damage) { health -= damage; }
    static void Reflect(engine::TypeBuilder<BenchHealth>& t) {
        t.method("SetDamage", &BenchHealth::SetDamage);
    }
};

/// One engine with the weapons' scene: projectiles, seekers, targets and untagged scenery.
struct WeaponsScene {
    std::unique_ptr<engine::Engine> engine;

    WeaponsScene(bool physics, int targets, int projectiles, int seekers, int scenery) {
        engine::Log::setPrinting(false);
        engine::registerEngineTypes();
        game::registerGameTypes();
        engine::TypeRegistry::global().add<BenchHealth>("BenchHealth");
        engine::Random::seed(1);
        engine = std::make_unique<engine::Engine>();
        if (physics)
            engine::installPhysics(*engine);
        engine::World& world = engine->world();
        for (int i = 0; i < targets; ++i) {
            // Targets stand behind the missiles: every seek pass scans them all and takes none.
            GameObject* t = world.create("Truck");
            t->setTag("Enemy");
            t->transform().setPosition({(i % 40) * 6.0f, 0, -50.0f - (i / 40) * 6.0f});
            t->AddComponent<engine::BoxCollider>();
            t->AddComponent<game::DamageControl>();
            t->AddComponent<BenchHealth>();
        }
        for (int i = 0; i < scenery; ++i)
            world.create("Rock")->transform().setPosition({i * 1.0f, -100, 0});
        for (int i = 0; i < projectiles; ++i)
            projectile(world, i, i % 2 == 0);
        for (int i = 0; i < seekers; ++i)
            seeker(world, i);
        engine->frame(kFrame);  // starts
    }
    ~WeaponsScene() { engine::Log::setPrinting(true); }

    static void projectile(engine::World& world, int i, bool bullet) {
        GameObject* p = world.create(bullet ? "bullet" : "rocket");
        p->setTag("Bullet");
        p->transform().setPosition({(i % 50) * 4.0f, 50 + (i / 50) * 4.0f, 0});
        p->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        auto* body = p->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        p->AddComponent<game::Damage>();
        if (bullet) {
            auto* mover = p->AddComponent<game::MoverBullet>();
            mover->Lifetime = 10;
            body->setVelocity({0, 0, 80});
        } else {
            p->AddComponent<game::MoverMissile>()->Speed = 4000;
        }
    }
    static void seeker(engine::World& world, int i) {
        GameObject* m = world.create("guided");
        m->transform().setPosition({i * 8.0f, 300, 0});
        m->AddComponent<engine::Rigidbody>()->useGravity = false;
        auto* mover = m->AddComponent<game::MoverMYMissile>();
        mover->Seeker = true;
        mover->DurationLock = 0;
        mover->Speed = mover->SpeedMax = 0;
        mover->Noise = Vec3(0);
        mover->LifeTime = 1000;
    }
};

/// Runs frames of the scene, rebuilding it (untimed) before its projectiles expire.
template <class Build>
void runFrames(benchmark::State& state, Build build) {
    auto scene = build();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == kFramesPerScene) {
            state.PauseTiming();
            scene.reset();
            scene = build();
            frames = 0;
            state.ResumeTiming();
        }
        scene->engine->frame(kFrame);
    }
}

// 2,000 projectiles and 50 seekers among 200 targets: range(0) 0 without, 1 with physics.
void BM_ProjectilesInFlight(benchmark::State& state) {
    const bool physics = state.range(0) != 0;
    runFrames(state, [&] {
        return std::make_unique<WeaponsScene>(physics, 200, kProjectiles, kSeekers, 0);
    });
    state.counters["projectiles"] = kProjectiles;
    state.counters["seekers"] = kSeekers;
}
BENCHMARK(BM_ProjectilesInFlight)
    ->ArgName("physics")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// 50 seekers scanning range(0) "Enemy" targets among 20,000 untagged objects: grows with the
// targets only.
void BM_SeekersByTargets(benchmark::State& state) {
    const int targets = static_cast<int>(state.range(0));
    runFrames(state,
              [&] { return std::make_unique<WeaponsScene>(false, targets, 0, kSeekers, 20000); });
    state.SetComplexityN(targets);
}
BENCHMARK(BM_SeekersByTargets)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// 50 seekers and 200 targets among range(0) untagged objects: flat, the scan is by tag.
void BM_SeekersByScenery(benchmark::State& state) {
    const int scenery = static_cast<int>(state.range(0));
    runFrames(state,
              [&] { return std::make_unique<WeaponsScene>(false, 200, 0, kSeekers, scenery); });
}
BENCHMARK(BM_SeekersByScenery)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMicrosecond);

// One blast among range(0) targets packed within its radius: sphere overlap plus one relayed
// "SetDamage" per caught collider.
void BM_BlastDamage(benchmark::State& state) {
    const int targets = static_cast<int>(state.range(0));
    WeaponsScene scene(true, 0, 0, 0, 0);
    engine::World& world = scene.engine->world();
    for (int i = 0; i < targets; ++i) {
        GameObject* t = world.create("Truck");
        t->transform().setPosition(
            {(i % 10) * 2.0f - 10, ((i / 10) % 10) * 2.0f - 10, (i / 100) * 2.0f});
        t->AddComponent<engine::BoxCollider>();
        t->AddComponent<game::DamageControl>();
        t->AddComponent<BenchHealth>();
    }
    scene.engine->frame(kFrame);
    for (auto _ : state) {
        GameObject* shell = world.create("shell");
        auto* damage = shell->AddComponent<game::Damage>();
        damage->Explosive = true;
        damage->ExplosionRadius = 30;
        damage->Active();
        state.PauseTiming();
        scene.engine->frame(kFrame);
        state.ResumeTiming();
    }
    state.SetComplexityN(targets);
}
BENCHMARK(BM_BlastDamage)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
