// Aircraft hit points: hit effect, smoke below 60, health bar, hit sound, crash effects by the
// killer's tag and the wreck.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/enemies/enemyHealthBar.h"
#include "game/weapons/DamageManager.h"
#include "tests/support/CaseName.h"
#include "tests/support/WeaponsTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class DamageManagerTest : public testsupport::WeaponsTest {
  protected:
    // Entries of paticle are chosen by index: 0 is the water crash, 1 the terrain crash, 2 the
    // smoke and 4 the hit effect. Entry 3 stays empty. The smoke is an object already in the
    // scene, while the others name templates to spawn.
    DamageManagerTest() {
        for (const char* name : {"WaterCrash", "TerrainCrash", "Spark", "Wreck"})
            templates.add(name, [](GameObject&) {});
        // This wreck gets a body so that there is something to receive the aircraft's velocity.
        templates.add("f16a_Dead_off", [](GameObject& o) { body(o); });
        aircraftObject = object("f16a", {0, 100, 0});
        smoke = child(*aircraftObject, "Smoke")->AddComponent<engine::ParticleSystem>();
        smoke->enableEmission = false;
        bar = aircraftObject->AddComponent<game::enemyHealthBar>();
        manager = aircraftObject->AddComponent<game::DamageManager>();
        manager->Effect = {"Wreck"};
        manager->paticle.resize(5);
        manager->paticle[0].templ = {"WaterCrash"};
        manager->paticle[1].templ = {"TerrainCrash"};
        manager->paticle[2].object = &smoke->gameObject();
        manager->paticle[4].templ = {"Spark"};
        // One frame passes before any test body, so the components have had their first update
        // when the first hit comes.
        frames(1);
    }

    GameObject* aircraftObject = nullptr;
    engine::ParticleSystem* smoke = nullptr;
    game::enemyHealthBar* bar = nullptr;
    game::DamageManager* manager = nullptr;
};

struct SmokeCase {
    const char* label;
    int hp;
    int damage;
    bool smokes;
};

class DamageManagerSmokeTest : public DamageManagerTest,
                               public ::testing::WithParamInterface<SmokeCase> {};

// The test looks at the hit points left after the hit: 100 - 41 = 59 smokes, 100 - 40 = 60 does
// not. A hit of 0 at 59 also starts the smoke, so no crossing of the limit is needed.
TEST_P(DamageManagerSmokeTest, AircraftSmokesOnceBelowSixty) {
    manager->HP = GetParam().hp;
    manager->ApplyDamage(GetParam().damage, nullptr);
    EXPECT_EQ(smoke->enableEmission, GetParam().smokes);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, DamageManagerSmokeTest,
                         ::testing::Values(SmokeCase{"HitTo59", 100, 41, true},
                                           SmokeCase{"HitTo60", 100, 40, false},
                                           SmokeCase{"StillAt60", 60, 0, false},
                                           SmokeCase{"StillAt59", 59, 0, true}),
                         testsupport::CaseLabel());

// Two hits of 30 leave 40 and two separate sparks. After 110 frames (1.83 s) both still exist;
// after 130 (2.17 s) both are gone.
TEST_F(DamageManagerTest, EveryHitSpawnsItsEffectForTwoSecondsAndUpdatesTheHealthBar) {
    EXPECT_FLOAT_EQ(bar->currentHealth(), 100.0f);
    manager->ApplyDamage(30, nullptr);
    manager->ApplyDamage(30, nullptr);
    EXPECT_EQ(manager->HP, 40);
    EXPECT_FLOAT_EQ(bar->currentHealth(), 40.0f);
    ASSERT_EQ(templates.alive("Spark").size(), 2u);
    EXPECT_EQ(templates.alive("Spark")[0]->transform().position(), Vec3(0, 100, 0));
    frames(110);
    EXPECT_EQ(templates.alive("Spark").size(), 2u);
    frames(20);
    EXPECT_TRUE(templates.alive("Spark").empty());
}

// The first hit leaves 50 and starts the smoke, the second leaves 49. A second hit below 60 must
// not switch the emission off again.
TEST_F(DamageManagerTest, SmokeStaysOnOnceStarted) {
    manager->ApplyDamage(50, nullptr);
    frames(10);
    manager->ApplyDamage(1, nullptr);
    frames(10);
    EXPECT_TRUE(smoke->enableEmission);
    // A Ref converts to false once its object is destroyed, so this checks that the aircraft
    // survived.
    EXPECT_TRUE(engine::Ref<GameObject>(aircraftObject));
}

struct KillCase {
    const char* killerTag;
    const char* crash;  // crash template spawned, or "" for none
    bool wreck;
};

class DamageManagerKillTest : public DamageManagerTest,
                              public ::testing::WithParamInterface<KillCase> {};

// A hit of 100 uses up all hit points at once. The killer's tag then picks one of three endings,
// and the three counts together prove that the other two did not happen as well.
TEST_P(DamageManagerKillTest, KillerTagChoosesCrashEffectOrWreck) {
    const KillCase& c = GetParam();
    GameObject* killer = object("Killer", {0, 0, 0}, c.killerTag);
    // Taken before the kill, because the raw aircraftObject pointer must not be used once the
    // frame has removed the object.
    engine::Ref<GameObject> aircraft(aircraftObject);
    manager->ApplyDamage(100, killer);
    frames(1);
    EXPECT_FALSE(aircraft);
    // The conversion to std::string makes this compare text; two const char pointers would compare
    // addresses.
    EXPECT_EQ(templates.spawned("WaterCrash"), std::string(c.crash) == "WaterCrash" ? 1 : 0);
    EXPECT_EQ(templates.spawned("TerrainCrash"), std::string(c.crash) == "TerrainCrash" ? 1 : 0);
    EXPECT_EQ(templates.spawned("Wreck"), c.wreck ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Killers, DamageManagerKillTest,
                         ::testing::Values(KillCase{"water", "WaterCrash", false},
                                           KillCase{"Terrain", "TerrainCrash", false},
                                           KillCase{"Bullet", "", true}),
                         [](const auto& info) {
                             // KillCase has no label, so the test name is made from the killer's
                             // tag.
                             return testsupport::caseName(info.param.killerTag);
                         });

// No frame runs after the kill, so physics has not yet moved the wreck and exact comparison works.
// The aircraft was at height 100 and this wreck appears at 102. A null killer also leads to the
// wreck.
TEST_F(DamageManagerTest, WreckKeepsTheAircraftsVelocityAndTheOffVariantSitsHigher) {
    engine::Rigidbody* own = body(*aircraftObject);
    own->setVelocity({0, -5, 30});
    manager->Effect = {"f16a_Dead_off"};
    manager->ApplyDamage(100, nullptr);
    auto wrecks = templates.alive("f16a_Dead_off");
    ASSERT_EQ(wrecks.size(), 1u);
    EXPECT_EQ(wrecks[0]->transform().position(), Vec3(0, 102, 0));
    EXPECT_EQ(wrecks[0]->GetComponent<engine::Rigidbody>()->velocity(), Vec3(0, -5, 30));
}

TEST_F(DamageManagerTest, HitSoundIsPlayedAtTheAircraft) {
    manager->HitSound = {engine::Assets::clip("clang")};
    manager->ApplyDamage(1, nullptr);
    // The sound sits on an object of its own, found by name as soon as ApplyDamage returns,
    // without a frame in between.
    GameObject* sound = engine.world().find("One shot audio");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->transform().position(), Vec3(0, 100, 0));
    EXPECT_EQ(sound->GetComponent<engine::AudioSource>()->clip->name, "clang");
}

// With three entries, index 4 for the hit effect does not exist. HP staying at 100 shows that the
// entry is read before the damage is subtracted, so that order matters. The guard catches the
// failure and the log names the list.
TEST_F(DamageManagerTest, MissingHitEffectEntryStopsTheHitBeforeAnyDamage) {
    manager->paticle.resize(3);
    engine::World::guarded(*manager, "ApplyDamage", [&] { manager->ApplyDamage(10, nullptr); });
    EXPECT_EQ(manager->HP, 100);
    EXPECT_TRUE(engine::Log::contains("paticle"));
}

}  // namespace
