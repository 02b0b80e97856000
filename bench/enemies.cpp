// Frame cost of the enemy logic of a map-sized scene with 100 units of every kind near the
// player (ships, trucks, soldiers, anti-aircraft guns, helicopters, jets), without and with the
// physics world (its queries and step), and the cost of one LeaveEnemy recount of the
// "Enemy"-tagged objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/gui/UIText.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/registerEngine.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AntiAirGunControl.h"
#include "game/enemies/AntiAirGunDestroyer.h"
#include "game/enemies/FlightSystem.h"
#include "game/enemies/GamePlayManager.h"
#include "game/enemies/HelicopterBehaviourF.h"
#include "game/enemies/LeaveEnemy.h"
#include "game/enemies/PatrolMoveController.h"
#include "game/enemies/RotateTurret.h"
#include "game/enemies/ShipDestroyer.h"
#include "game/enemies/ShootBullet.h"
#include "game/enemies/ShootGuideMissile.h"
#include "game/enemies/SoldierBehaviour.h"
#include "game/enemies/SoldierDestroyer.h"
#include "game/enemies/TruckBehaviours.h"
#include "game/enemies/TruckDestroyer.h"
#include "game/enemies/enemyHealthBar.h"
#include "game/register.h"
#include "game/weapons/DamageControl.h"
#include "game/weapons/WeaponController.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 0.02f;  // one physics step per frame
// spot() also wraps its radius on this count, and the "600 units" label in frameCost is this
// number times six written out by hand, so the two change together.
constexpr int kPerKind = 100;
constexpr float kMapSize = 2000;

/// Spawned projectiles are empty objects removed at the end of their frame, so the scene stays
/// the same size however long it runs.
class ShortLivedTemplates : public engine::TemplateSource {
  public:
    // Every name counts as existing, so names such as "bullet_enemy" need no asset behind them.
    bool exists(const std::string&) override { return true; }
    GameObject* instantiate(const std::string& name, const Vec3& position,
                            const engine::Quat& rotation, engine::Transform* parent) override {
        GameObject* copy = engine::Engine::current().world().create(name + "(Clone)");
        // The parent is set before the position and rotation, so the pose the caller asked for is
        // applied last and parenting cannot shift it.
        copy->transform().SetParent(parent, false);
        copy->transform().setPosition(position);
        copy->transform().setRotation(rotation);
        // Destroy only marks the copy here: the pointer returned below stays usable by the caller
        // for the rest of the frame.
        engine::Destroy(copy);
        return copy;
    }
};

/// One engine with the map: ground, the player and 100 units of each kind around it.
struct EnemyScene {
    // Declared before the engine, which keeps a pointer to it: members are destroyed in reverse
    // order, so the engine goes first and never outlives its template source.
    ShortLivedTemplates templates;
    // Held by pointer because it must be built in the constructor's body, after the types are
    // registered and the random generator is seeded.
    std::unique_ptr<engine::Engine> engine;
    engine::World* world = nullptr;
    bool physics;
    // Shared by all kinds, so each unit placed by spot() gets an angle of its own, whatever its
    // kind.
    int next = 0;

    explicit EnemyScene(bool withPhysics) : physics(withPhysics) {
        engine::Log::setPrinting(false);
        engine::registerEngineTypes();
        game::registerGameTypes();
        // A fixed seed gives each run the same random sequence, so timings can be compared between
        // runs.
        engine::Random::seed(1);
        engine = std::make_unique<engine::Engine>();
        engine->setTemplateSource(&templates);
        if (physics)
            engine::installPhysics(*engine);
        world = &engine->world();
        // Centred at -1 with a height of 2, the ground has its top face at y = 0, the height at
        // which the surface units are placed.
        GameObject* ground = box("Terrain", {0, -1, 0}, {kMapSize, 2, kMapSize});
        ground->setTag("Terrain");
        GameObject* player = box("Player", {0, 60, 0}, {4, 2, 8});
        player->setTag("Player");
        player->setLayer(engine::Layers::NameToLayer("Player"));
        // Four kinds are counted, 400 units: the ships, trucks, soldiers and guns built through
        // enemy(). Helicopters and jets carry the "Enemy" tag but are left out of this number.
        world->create("GamePlayManager")->AddComponent<game::GamePlayManager>()->EnemyCount =
            4 * kPerKind;
        auto* route = world->create("Route")->AddComponent<game::PatrolRoute>();
        for (int i = 0; i < 8; ++i) {
            // Eight points 45 degrees apart on a circle of radius 120: point 0 is at (120, 0, 0),
            // point 1 at about (84.9, 0, 84.9). All ships and trucks share this one route.
            float a = float(i) * engine::math::kPi / 4;
            GameObject* p = world->create("Point");
            p->transform().setPosition({120 * std::cos(a), 0, 120 * std::sin(a)});
            route->patrolPoints.emplace_back(p->AddComponent<game::PatrolPoint>());
        }
        for (int i = 0; i < kPerKind; ++i) {
            ship(route);
            truck(route);
            soldier();
            antiAirGun();
            helicopter();
            jet();
        }
        // Running the first frame here keeps the one-time start work out of the timed loops.
        engine->frame(kFrame);  // starts
    }
    // Printing is a process-wide setting, so it is put back for whatever runs after this scene.
    ~EnemyScene() { engine::Log::setPrinting(true); }

    /// Spread round the player within the shortest range (soldiers: 80).
    Vec3 spot(float radius, float height = 0) {
        // The angle takes the counter before the increment and the radius takes it after. The
        // first call with radius 140 gives angle 0 and r = 140 * sqrt(2 / 100), about 19.8.
        float a = float(next++) * 2.39996f;  // golden-angle spiral
        // The square root spreads units evenly by area instead of crowding the centre. The
        // fraction runs from 1/100 to 1, so r stays between a tenth of the radius and the full
        // radius and is never zero.
        float r = radius * std::sqrt(float(next % kPerKind + 1) / float(kPerKind));
        return {r * std::cos(a), height, r * std::sin(a)};
    }
    GameObject* box(const std::string& name, const Vec3& at, const Vec3& size) {
        GameObject* o = world->create(name);
        o->transform().setPosition(at);
        // Without physics the size goes unused and the object is only a transform with its
        // components.
        if (physics)
            o->AddComponent<engine::BoxCollider>()->size = size;
        return o;
    }
    // Base of the four surface kinds. Helicopters and jets start from box() instead and set the
    // tag themselves, so they have no "Enemy" layer, health bar or DamageControl.
    GameObject* enemy(const std::string& name, const Vec3& at, const Vec3& size) {
        GameObject* o = box(name, at, size);
        o->setTag("Enemy");
        o->setLayer(engine::Layers::NameToLayer("Enemy"));
        o->AddComponent<game::enemyHealthBar>();
        o->AddComponent<game::DamageControl>();
        return o;
    }
    GameObject* gun(GameObject* unit, int kind) {
        GameObject* g = world->create("Gun");
        // Passing false keeps the local pose, so the gun follows its unit and the next line puts
        // it 3 above the unit's origin.
        g->transform().SetParent(&unit->transform(), false);
        g->transform().setLocalPosition({0, 3, 0});
        auto* shooter = g->AddComponent<game::ShootBullet>();
        shooter->bullet = {"bullet_enemy"};
        shooter->kind = kind;
        return g;
    }
    void ship(game::PatrolRoute* route) {
        GameObject* s = enemy("Destroyer", spot(140), {10, 6, 40});
        s->AddComponent<game::PatrolMoveController>()->patrolRoute = route;
        auto* d = s->AddComponent<game::ShipDestroyer>();
        d->sBullet.emplace_back(gun(s, 0));
        GameObject* turret = world->create("Turret");
        turret->transform().SetParent(&s->transform(), false);
        turret->AddComponent<game::RotateTurret>();
        d->turret.emplace_back(turret);
    }
    void truck(game::PatrolRoute* route) {
        GameObject* t = enemy("Truck", spot(140), {3, 3, 6});
        GameObject* dust = world->create("TireDust");
        dust->transform().SetParent(&t->transform(), false);
        dust->AddComponent<engine::ParticleSystem>();
        t->AddComponent<game::TruckBehaviours>()->patrolRoute = route;
        t->AddComponent<game::TruckDestroyer>()->sBullet.emplace_back(gun(t, 1));
    }
    void soldier() {
        // A radius of 70 keeps every soldier inside the 80 range that spot() mentions, measured
        // along the ground.
        GameObject* s = enemy("Soldier", spot(70), {1, 2, 1});
        GameObject* muzzle = world->create("ShootPos");
        muzzle->transform().SetParent(&s->transform(), false);
        muzzle->transform().setLocalPosition({0, 1.5f, 0.5f});
        s->AddComponent<engine::Animation>();
        auto* behaviour = s->AddComponent<game::SoldierBehaviour>();
        behaviour->bullet = {"bullet_enemy"};
        behaviour->shootPos = &muzzle->transform();
        s->AddComponent<game::SoldierDestroyer>();
    }
    void antiAirGun() {
        GameObject* a = enemy("AAGun", spot(140), {3, 3, 3});
        auto* control = a->AddComponent<game::AntiAirGunControl>();
        control->gunBody = &a->transform();
        control->gunTurret = &gun(a, 0)->transform();
        // The farthest gun is 140 out and the player 60 up, about 152 apart, so at the start every
        // gun has the player within this distance.
        control->shootableDistance = 300;
        a->AddComponent<game::AntiAirGunDestroyer>();
    }
    void helicopter() {
        // Height 90 is 30 above the player.
        GameObject* h = box("Helicopter", spot(250, 90), {4, 3, 10});
        h->setTag("Enemy");
        auto* missiles = h->AddComponent<game::ShootGuideMissile>();
        missiles->missile = {"missile_enemy"};
        missiles->shootPos = &h->transform();
        h->AddComponent<game::HelicopterBehaviourF>();
    }
    void jet() {
        // At most 800 from the centre, the jets start above the ground box, which reaches 1000
        // along each axis.
        GameObject* j = box("F16", spot(800, 400), {8, 2, 12});
        j->setTag("Enemy");
        // The body exists only in the physics run; gravity is off so that it does not pull the jet
        // down.
        if (physics)
            j->AddComponent<engine::Rigidbody>()->useGravity = false;
        j->AddComponent<game::WeaponController>();
        j->AddComponent<game::FlightSystem>();
        j->AddComponent<game::AIController>()->DistanceLock = 0;
    }
};

void frameCost(benchmark::State& state, bool physics) {
    // Built outside the loop, so setup is not timed.
    EnemyScene scene(physics);
    for (auto _ : state)
        scene.engine->frame(kFrame);
    // Counts six kinds per frame, so the reported rate is units processed per second.
    state.SetItemsProcessed(state.iterations() * 6 * kPerKind);
    state.SetLabel("600 units");
}

void BM_EnemyFrameLogicOnly(benchmark::State& state) {
    frameCost(state, false);
}
BENCHMARK(BM_EnemyFrameLogicOnly)->Unit(benchmark::kMicrosecond);

void BM_EnemyFrameWithPhysics(benchmark::State& state) {
    frameCost(state, true);
}
BENCHMARK(BM_EnemyFrameWithPhysics)->Unit(benchmark::kMicrosecond);

// The recount LeaveEnemy runs once a second over the "Enemy"-tagged objects of the scene.
void BM_LeaveEnemyRecount(benchmark::State& state) {
    EnemyScene scene(false);
    // Added after the scene's only frame, and no frame follows, so the loop times direct Recount
    // calls alone.
    auto* leave = scene.world->create("LeaveEnemy")->AddComponent<game::LeaveEnemy>();
    leave->leaveEnemyCount = scene.world->create("Count")->AddComponent<engine::UIText>();
    for (auto _ : state) {
        leave->Recount();
        // Keeps the compiler from dropping a result the loop does not otherwise use.
        benchmark::DoNotOptimize(leave->enemyCount);
    }
    // Shows the count the last call left, a check that the recount found the scene's tagged units.
    state.SetLabel(std::to_string(leave->enemyCount) + " enemies");
}
BENCHMARK(BM_LeaveEnemyRecount)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
