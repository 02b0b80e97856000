// The enemies of the shipped scenes as a player meets them: every unit type fires at a gunship in
// its range without hurting itself or being hurt by its own side, carrier jets take off and stay
// up, and on every map a gunship that flies ahead and hovers comes under fire.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/FlightSystem.h"
#include "game/enemies/ShootBullet.h"
#include "game/enemies/ShootGuideMissile.h"
#include "game/enemies/SoldierBehaviour.h"
#include "game/state/GlobalGameState.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/WeaponLauncher.h"
#include "tests/app/BinaryRun.h"

namespace apptest {
namespace {

constexpr float kShippedFrameTime = 0.05f;
// The largest enemy projectile's radius: a muzzle this far from its unit's colliders is clear.
constexpr float kProjectileRadius = 0.5f;

bool isEnemyShotCopy(const engine::GameObject& o) {
    const std::string& name = o.name();
    return name == "bullet_enemy(Clone)" || name == "bullet_enemy air(Clone)" ||
           name == "bullet_rocket enemy(Clone)";
}

engine::GameObject& unitRoot(engine::GameObject& o) {
    engine::Transform* t = &o.transform();
    while (t->parent())
        t = t->parent();
    return t->gameObject();
}

/// Distance from a world point to an unscaled box, sphere or capsule collider's surface (below 0
/// inside); other shapes count as far away.
float clearanceFrom(const engine::Collider& collider, const engine::Vec3& point) {
    const engine::Vec3 local = collider.transform().InverseTransformPoint(point) - collider.center;
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        const engine::Vec3 q = glm::abs(local) - box->size * 0.5f;
        return engine::math::length(glm::max(q, engine::Vec3(0))) +
               std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
    }
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
        return engine::math::length(local) - sphere->radius;
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        engine::Vec3 axisPoint = local;
        const float half = std::max(capsule->height / 2 - capsule->radius, 0.0f);
        for (int axis = 0; axis < 3; ++axis)
            axisPoint[axis] = axis == capsule->direction ? std::clamp(local[axis], -half, half) : 0;
        return engine::math::distance(local, axisPoint) - capsule->radius;
    }
    return std::numeric_limits<float>::infinity();
}

/// The health a unit keeps in its destroyer or hit points, from its entry in the state document;
/// -1 when it has none.
double unitHealthIn(const nlohmann::json& object) {
    for (const auto& [type, fields] : object.at("components").items()) {
        if (type == "enemyHealthBar")
            continue;
        for (const char* field : {"health", "HP"}) {
            if (fields.contains(field))
                return fields.at(field).get<double>();
        }
    }
    return -1;
}

/// Health of every object tagged "Enemy" that keeps one, by path.
std::map<std::string, double> enemyHealthByPath(const nlohmann::json& state) {
    std::map<std::string, double> health;
    for (const auto& [path, object] : state.at("objects").items()) {
        if (object.value("tag", "") == "Enemy" && unitHealthIn(object) >= 0)
            health[path] = unitHealthIn(object);
    }
    return health;
}

/// A shipped map scene run in process on the game's own data, past its start panel, with the
/// gunship kept in health (the test is about the enemies, not about the continue offer).
class ShippedScene : public ::testing::Test {
  protected:
    ShippedScene() { engine::Log::setPrinting(false); }
    ~ShippedScene() override { engine::Log::setPrinting(true); }

    void load(const std::string& scene) {
        app::RunOptions options;
        options.headless = true;
        options.memoryStore = true;
        options.dataRoot = RF_DATA_DIR;
        options.scene = scene;
        runner = std::make_unique<app::GameRunner>(options);
        runner->setFrameTime(kShippedFrameTime);
        std::string error;
        int status = 0;
        ASSERT_TRUE(runner->start(error, status)) << error;
        app::Script start;
        ASSERT_TRUE(app::Script::parse("store FirstRun 1\nframes 1\nclick \"UI Root/Start\"\n",
                                       "start", start, error))
            << error;
        ASSERT_EQ(start.run(*runner), 0);
    }
    engine::World& world() const { return runner->engine().world(); }
    engine::GameObject& gunship() const { return *world().find("Player"); }
    /// The first enemy whose name starts with prefix.
    engine::GameObject* enemy(const std::string& prefix) const {
        for (const auto& o : world().objects()) {
            if (!o->destroyed() && o->CompareTag("Enemy") && o->name().starts_with(prefix))
                return o.get();
        }
        return nullptr;
    }
    /// One frame with the gunship held at a point (none: where it is) and kept in health.
    void frame(const engine::Vec3* holdAt = nullptr) {
        runner->frame();
        if (holdAt)
            gunship().transform().setPosition(*holdAt);
        game::GlobalGameState::myhealth = game::GlobalGameState::maxHealth;
    }
    /// Enemy shots that appeared this frame, with the positions where they were first seen.
    std::vector<engine::Vec3> newShots() {
        std::set<const engine::GameObject*> now;
        std::vector<engine::Vec3> fresh;
        for (const auto& o : world().objects()) {
            if (o->destroyed() || !isEnemyShotCopy(*o))
                continue;
            now.insert(o.get());
            if (!shots.count(o.get()))
                fresh.push_back(o->transform().position());
        }
        shots = std::move(now);
        return fresh;
    }
    /// Every muzzle of the unit rooted at root: guns, soldiers' muzzles, launchers.
    std::vector<engine::Transform*> muzzlesOf(engine::GameObject& root) const {
        std::vector<engine::Transform*> muzzles;
        for (const auto& o : world().objects()) {
            if (o->destroyed() || &unitRoot(*o) != &root)
                continue;
            if (o->GetComponent<game::ShootBullet>())
                muzzles.push_back(&o->transform());
            if (auto* soldier = o->GetComponent<game::SoldierBehaviour>())
                muzzles.push_back(soldier->shootPos.get());
            if (auto* launcher = o->GetComponent<game::ShootGuideMissile>())
                muzzles.push_back(launcher->shootPos.get());
            if (auto* launcher = o->GetComponent<game::WeaponLauncher>()) {
                for (const auto& outer : launcher->ShellOuter)
                    muzzles.push_back(outer.get());
            }
        }
        return muzzles;
    }
    /// Each muzzle of the unit that a projectile would leave touching one of the unit's own
    /// colliders, with that collider's object.
    std::vector<std::string> blockedMuzzles(engine::GameObject& root) const {
        std::vector<engine::Collider*> colliders;
        for (const auto& o : world().objects()) {
            if (!o->destroyed() && &unitRoot(*o) == &root) {
                for (engine::Collider* c : o->GetComponents<engine::Collider>())
                    colliders.push_back(c);
            }
        }
        std::vector<std::string> blocked;
        for (engine::Transform* muzzle : muzzlesOf(root)) {
            for (engine::Collider* c : colliders) {
                if (muzzle && clearanceFrom(*c, muzzle->position()) < kProjectileRadius)
                    blocked.push_back(muzzle->gameObject().path() + " in " +
                                      c->gameObject().path());
            }
        }
        return blocked;
    }

    std::unique_ptr<app::GameRunner> runner;
    std::set<const engine::GameObject*> shots;
};

/// The scenes of the ten maps, in mission order.
const char* const kShippedMaps[] = {"Sea",   "Desert",   "ArabianCity", "Snow",   "DarkOcean",
                                    "Sea 1", "Desert 1", "Sea 2",       "Snow 1", "DarkOcean 1"};

std::string shippedCaseName(const std::string& label) {
    std::string name;
    for (char c : label)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class EveryMapScene : public ShippedScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryMapScene, EveryMuzzleIsClearOfItsOwnUnitsColliders) {
    load(GetParam());
    int units = 0;
    for (const auto& o : world().objects()) {
        if (o->destroyed() || o->transform().parent() || &*o == &gunship() || muzzlesOf(*o).empty())
            continue;
        ++units;
        EXPECT_EQ(blockedMuzzles(*o), std::vector<std::string>{}) << o->path();
    }
    EXPECT_GT(units, 3);
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMapScene, ::testing::ValuesIn(kShippedMaps),
                         [](const auto& info) { return shippedCaseName(info.param); });

/// One unit type as a shipped scene places it, and where a still gunship waits for it.
struct UnitCase {
    const char* label;
    const char* scene;
    const char* prefix;  // of the unit's name
    engine::Vec3 gunshipOffset;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.label;
}

class UnitType : public ShippedScene, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitType, FiresRepeatedlyAtAStillGunshipInRangeAndNeverHurtsItself) {
    const UnitCase& c = GetParam();
    load(c.scene);
    engine::GameObject* unit = enemy(c.prefix);
    ASSERT_NE(unit, nullptr) << c.prefix;
    const std::string path = unit->path();
    engine::GameObject& root = unitRoot(*unit);
    const engine::Vec3 hold = unit->transform().position() + c.gunshipOffset;
    const double health = unitHealthIn(runner->state().at("/objects"_json_pointer).at(path));
    ASSERT_GT(health, 0);
    engine::Ref<engine::GameObject> alive(unit);
    int fired = 0;
    std::vector<std::string> blocked;
    for (int i = 0; i < int(30 / kShippedFrameTime) && alive; ++i) {
        frame(&hold);
        for (const engine::Vec3& shot : newShots())
            fired += engine::math::distance(shot, unit->transform().position()) < 40;
        if (blocked.empty())
            blocked = blockedMuzzles(root);
    }
    ASSERT_TRUE(alive) << "it is still there";
    EXPECT_GT(fired, 1);
    EXPECT_EQ(blocked, std::vector<std::string>{}) << "its muzzles stay clear as it aims";
    EXPECT_EQ(unitHealthIn(runner->state().at("/objects"_json_pointer).at(path)), health);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, UnitType,
    ::testing::Values(UnitCase{"warship", "Sea", "Warship", {0, 60, 80}},
                      UnitCase{"patrol boat", "Sea", "Boat", {0, 50, 60}},
                      UnitCase{"soldier", "Desert", "Soldier", {0, 45, 30}},
                      UnitCase{"anti-aircraft gun", "Desert", "AA Gun", {0, 60, 80}},
                      UnitCase{"helicopter", "Desert", "HelicopterEnemy", {0, -25, 150}},
                      UnitCase{"jet", "Snow", "f16a", {0, -80, -450}}),
    [](const auto& info) { return shippedCaseName(info.param.label); });

class CarrierJets : public ShippedScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(CarrierJets, AreAliveAndAboveTheSeaFifteenSecondsAfterTheirLaunch) {
    load(GetParam());
    std::vector<engine::GameObject*> jets;
    for (const auto& o : world().objects()) {
        if (o->name() == "f16a_carrier")
            jets.push_back(o.get());
    }
    ASSERT_GE(jets.size(), 4u);
    engine::GameObject* carrier = nullptr;
    for (const auto& o : world().objects()) {
        if (o->name().starts_with("Carrier ") && !o->transform().parent())
            carrier = o.get();
    }
    ASSERT_NE(carrier, nullptr);
    // Within the 700 that starts the launch, out of the ship guns' reach.
    const engine::Vec3 hold = carrier->transform().position() + engine::Vec3(0, 70, -650);
    std::vector<engine::Ref<engine::GameObject>> alive(jets.begin(), jets.end());
    std::vector<float> launched(jets.size(), -1);
    std::vector<float> lowest(jets.size(), 1e9f);
    auto checked = [&] {
        return std::all_of(launched.begin(), launched.end(),
                           [](float t) { return t >= 0 && engine::Time::time() > t + 15; });
    };
    for (int i = 0; i < int(60 / kShippedFrameTime) && !checked(); ++i) {
        frame(&hold);
        for (std::size_t j = 0; j < jets.size(); ++j) {
            SCOPED_TRACE(j);
            ASSERT_TRUE(alive[j]) << "carrier jet " << j << " vanished";
            auto* flight = jets[j]->GetComponent<game::FlightSystem>();
            if (launched[j] < 0 && flight->enabled())
                launched[j] = engine::Time::time();
            if (launched[j] >= 0 && engine::Time::time() <= launched[j] + 15)
                lowest[j] = std::min(lowest[j], jets[j]->transform().position().y);
        }
    }
    ASSERT_TRUE(checked()) << "every jet was launched and flew 15 s";
    for (std::size_t j = 0; j < jets.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_FALSE(jets[j]->GetComponent<game::DamageManager>()->deadflag);
        EXPECT_GT(lowest[j], 3) << "it stayed above the sea";
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, CarrierJets, ::testing::Values("DarkOcean", "DarkOcean 1"),
                         [](const auto& info) { return shippedCaseName(info.param); });

/// A map by its index in mission order; its first mission is 3 × index + 1.
class HoverUnderFire : public BinaryRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(HoverUnderFire, AGunshipThatFliesAheadAndHoversIsShotAtAndNoEnemyIsHurt) {
    const std::string scene = kShippedMaps[GetParam()];
    const std::string mission = std::to_string(3 * GetParam() + 1);
    const int checks = 12;  // every 10 s for two minutes
    // The mission as its briefing starts it; the gunship flies ahead 10 s and hovers without
    // firing. After each look the continue is granted, so the enemies play the whole time.
    std::string script =
        "store FirstRun 1\nframes 2\ncall AllGUI.PressedPlayMissionBriefing @Mission" + mission +
        "Briefing\nframes 3\nclick \"UI Root/Start\"\nframes 1\ndump \"" + (dir / "start.json") +
        "\"\nzone 0 down\nseconds 10\nzone 0 up\n";
    for (int i = 0; i < checks; ++i) {
        script += "seconds 10\ndump \"" + (dir / ("at" + std::to_string(i) + ".json")) +
                  "\"\ncall PlayerControl.SaveMeNow\n";
    }
    Result r = run("--headless --dt 0.05 --ads scripted --scene 'main menu' --data-root '" +
                   std::string(RF_DATA_DIR) + "' --script '" + writeScript(script) + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    auto read = [&](const std::string& name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in);
    };
    const nlohmann::json start = read("start.json");
    ASSERT_EQ(start.at("scene").at("name"), scene);
    const std::map<std::string, double> before = enemyHealthByPath(start);
    int shotAt = -1;
    std::map<std::string, double> after;
    for (int i = 0; i < checks; ++i) {
        const nlohmann::json state = read("at" + std::to_string(i) + ".json");
        const double health = state.at("game").at("myhealth").get<double>();
        if (shotAt < 0 && health < (i == 0 ? 1000 : 500))
            shotAt = i;
        after = enemyHealthByPath(state);
    }
    EXPECT_GE(shotAt, 0) << "enemy fire reached the gunship";
    EXPECT_EQ(after, before) << "no enemy lost health or vanished";
}

INSTANTIATE_TEST_SUITE_P(Maps, HoverUnderFire, ::testing::Range(0, 10), [](const auto& info) {
    return shippedCaseName(kShippedMaps[info.param]);
});

}  // namespace
}  // namespace apptest
