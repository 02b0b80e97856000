// The enemies of the shipped scenes as a player meets them: every unit type fires at a gunship in
// its range without hurting itself or being hurt by its own side, carrier jets take off and stay
// up, and on every map a gunship that flies ahead and hovers comes under fire.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/enemies/FlightSystem.h"
#include "game/weapons/DamageManager.h"
#include "tests/support/BinaryRunTest.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShippedScene.h"

namespace {

using testsupport::BinaryRunTest;
using testsupport::enemyHealthByPath;
using testsupport::kShippedFrameTime;
using testsupport::kShippedMaps;
using testsupport::ShippedScene;
using testsupport::unitHealthIn;
using testsupport::unitRoot;

class EveryMapScene : public ShippedScene, public ::testing::WithParamInterface<const char*> {};

// Looks only at root objects that have muzzles, leaving out the gunship. Comparing with an empty
// list makes a failure print the blocked muzzles.
TEST_P(EveryMapScene, EveryMuzzleIsClearOfItsOwnUnitsColliders) {
    load(GetParam());
    int units = 0;
    for (const auto& o : world().objects()) {
        if (o->destroyed() || o->transform().parent() || &*o == &gunship() || muzzlesOf(*o).empty())
            continue;
        ++units;
        EXPECT_EQ(blockedMuzzles(*o), std::vector<std::string>{}) << o->path();
    }
    // Keeps the test from passing on a scene where the loop found next to nothing to check.
    EXPECT_GT(units, 3);
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMapScene, ::testing::ValuesIn(kShippedMaps),
                         [](const auto& info) { return testsupport::caseName(info.param); });

/// One unit type as a shipped scene places it, and where a still gunship waits for it.
struct UnitCase {
    const char* label;
    const char* scene;
    const char* prefix;  // of the unit's name
    // Added to the unit's starting position along the world axes: {0, 60, 80} is 60 up and 80
    // along z, a distance of 100.
    engine::Vec3 gunshipOffset;
};

// GoogleTest finds this overload by argument type and prints the label in place of the raw bytes.
void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.label;
}

class UnitType : public ShippedScene, public ::testing::WithParamInterface<UnitCase> {};

// Holds the gunship at one point for up to 30 simulated seconds, counts the shots that appear near
// the unit, and compares the unit's health before and after.
TEST_P(UnitType, FiresRepeatedlyAtAStillGunshipInRangeAndNeverHurtsItself) {
    const UnitCase& c = GetParam();
    load(c.scene);
    engine::GameObject* unit = enemy(c.prefix);
    ASSERT_NE(unit, nullptr) << c.prefix;
    // Kept as text because the state dump is keyed by path and is read again at the end.
    const std::string path = unit->path();
    engine::GameObject& root = unitRoot(*unit);
    // Taken once, before the first frame, so the gunship stays put even when the unit moves away.
    const engine::Vec3 hold = unit->transform().position() + c.gunshipOffset;
    const double health = unitHealthIn(runner->state().at("/objects"_json_pointer).at(path));
    ASSERT_GT(health, 0);
    // Tested before each frame, so the loop ends before the raw unit pointer is used on a unit
    // that is gone.
    engine::Ref<engine::GameObject> alive(unit);
    int fired = 0;
    std::vector<std::string> blocked;
    for (int i = 0; i < int(30 / kShippedFrameTime) && alive; ++i) {
        frame(&hold);
        // Other units in the scene fire too, so only shots within 40 of this unit count; each
        // comparison adds 0 or 1.
        for (const engine::Vec3& shot : newShots())
            fired += engine::math::distance(shot, unit->transform().position()) < 40;
        // Keeps the first non-empty result, so a muzzle blocked for a single frame is still
        // reported.
        if (blocked.empty())
            blocked = blockedMuzzles(root);
    }
    ASSERT_TRUE(alive) << "it is still there";
    EXPECT_GT(fired, 1);
    EXPECT_EQ(blocked, std::vector<std::string>{}) << "its muzzles stay clear as it aims";
    // Exact equality is intended: a unit that was never hit keeps the very same number.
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
    [](const auto& info) { return testsupport::caseName(info.param.label); });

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
        // The trailing space and the missing parent leave out objects such as the jets, whose name
        // begins in lower case.
        if (o->name().starts_with("Carrier ") && !o->transform().parent())
            carrier = o.get();
    }
    ASSERT_NE(carrier, nullptr);
    // Within the 700 that starts the launch, out of the ship guns' reach.
    const engine::Vec3 hold = carrier->transform().position() + engine::Vec3(0, 70, -650);
    std::vector<engine::Ref<engine::GameObject>> alive(jets.begin(), jets.end());
    // -1 means not launched yet; any time from 0 up is the moment of launch.
    std::vector<float> launched(jets.size(), -1);
    std::vector<float> lowest(jets.size(), 1e9f);
    // True once each jet has been launched and more than 15 s have passed since its own launch.
    auto checked = [&] {
        return std::all_of(launched.begin(), launched.end(),
                           [](float t) { return t >= 0 && engine::Time::time() > t + 15; });
    };
    for (int i = 0; i < int(60 / kShippedFrameTime) && !checked(); ++i) {
        frame(&hold);
        for (std::size_t j = 0; j < jets.size(); ++j) {
            SCOPED_TRACE(j);
            // Must come before jets[j] is used, since the raw pointer is no good once the jet is
            // gone.
            ASSERT_TRUE(alive[j]) << "carrier jet " << j << " vanished";
            auto* flight = jets[j]->GetComponent<game::FlightSystem>();
            // The launch shows as the jet's FlightSystem becoming enabled; the first frame that
            // sees it sets the time.
            if (launched[j] < 0 && flight->enabled())
                launched[j] = engine::Time::time();
            // Heights count only from the launch until 15 s later, so neither the wait on the ship
            // nor later flight affects the result.
            if (launched[j] >= 0 && engine::Time::time() <= launched[j] + 15)
                lowest[j] = std::min(lowest[j], jets[j]->transform().position().y);
        }
    }
    // Without this stop, a jet that never launched would keep its lowest height of 1e9 and pass
    // the check below.
    ASSERT_TRUE(checked()) << "every jet was launched and flew 15 s";
    for (std::size_t j = 0; j < jets.size(); ++j) {
        SCOPED_TRACE(j);
        // A jet can still exist as an object and yet be dead, so the flag is checked as well.
        EXPECT_FALSE(jets[j]->GetComponent<game::DamageManager>()->deadflag);
        EXPECT_GT(lowest[j], 3) << "it stayed above the sea";
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, CarrierJets, ::testing::Values("DarkOcean", "DarkOcean 1"),
                         [](const auto& info) { return testsupport::caseName(info.param); });

/// A map by its index in mission order; its first mission is 3 × index + 1.
class HoverUnderFire : public BinaryRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(HoverUnderFire, AGunshipThatFliesAheadAndHoversIsShotAtAndNoEnemyIsHurt) {
    const std::string scene = kShippedMaps[GetParam()];
    // Index 0 gives mission 1, index 7 gives 22 and index 9 gives 28.
    const std::string mission = std::to_string(3 * GetParam() + 1);
    const int checks = 12;  // every 10 s for two minutes
    // The mission as its briefing starts it; the gunship flies ahead 10 s and hovers without
    // firing. After each look the continue is granted, so the enemies play the whole time.
    std::string script =
        "store FirstRun 1\nframes 2\ncall AllGUI.PressedPlayMissionBriefing @Mission" + mission +
        "Briefing\nframes 3\nclick \"UI Root/Start\"\nframes 1\ndump \"" + (dir / "start.json") +
        "\"\nzone 0 down\nseconds 10\nzone 0 up\n";
    for (int i = 0; i < checks; ++i) {
        // The dump comes before SaveMeNow, so each file shows the damage taken up to that look.
        // The first look falls 20 s after the start: 10 s of flight and 10 s of hovering.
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
    // Confirms that the mission number led to the map the index names; otherwise the results would
    // belong to another scene.
    ASSERT_EQ(start.at("scene").at("name"), scene);
    const std::map<std::string, double> before = enemyHealthByPath(start);
    int shotAt = -1;
    std::map<std::string, double> after;
    for (int i = 0; i < checks; ++i) {
        const nlohmann::json state = read("at" + std::to_string(i) + ".json");
        const double health = state.at("game").at("myhealth").get<double>();
        // The first look is held against 1000 and the later ones against 500, as SaveMeNow has run
        // by then. A health of 700 counts as a hit at look 0 but not at look 3. Only the first hit
        // is kept.
        if (shotAt < 0 && health < (i == 0 ? 1000 : 500))
            shotAt = i;
        // Overwritten at each look, so after the loop it holds the last one.
        after = enemyHealthByPath(state);
    }
    EXPECT_GE(shotAt, 0) << "enemy fire reached the gunship";
    // Comparing whole maps covers paths as well as values, so an enemy missing from the last look
    // fails just like one with less health.
    EXPECT_EQ(after, before) << "no enemy lost health or vanished";
}

// Range leaves out its end, giving indices 0 to 9, so kShippedMaps must hold at least ten maps.
INSTANTIATE_TEST_SUITE_P(Maps, HoverUnderFire, ::testing::Range(0, 10), [](const auto& info) {
    return testsupport::caseName(kShippedMaps[info.param]);
});

}  // namespace
