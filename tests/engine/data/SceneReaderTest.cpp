/*
 * Checks that a JSON scene turns into live objects with transforms, components and resolved
 * references, and that a faulty scene is refused as a whole. Tests write scenes into the data
 * root, call attach() and then load() by name, which returns an empty string on success and the
 * collected errors otherwise. The good scene is shared by the tests of field values and of
 * creation order; the bad ones run through a table of cases, each loaded over a working scene that
 * must stay untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "tests/support/CaseName.h"
#include "tests/support/DataTest.h"

namespace {

using testsupport::Buddy;
using testsupport::DataTest;
using testsupport::Mood;
using testsupport::Probe;

class SceneReaderTest : public DataTest {};

// Hero refers to Friend and Later, which come after it in the file, so its references can't be
// resolved until those objects exist. The creation-order test lists every object here, so adding
// one means changing that list too.
const char* const kGoodScene = R"({"objects": [
  {"name": "Hero", "tag": "Player", "layer": "Player", "position": [1, 2, 3],
   "rotation": [0, 90, 0], "scale": [2, 2, 2],
   "components": [{"type": "DataProbe", "flag": true, "count": 7, "speed": 2.5,
                   "label": "lead", "mood": "Angry", "offset": [1, 0, -1],
                   "tint": [1, 0.5, 0], "target": {"ref": "Later/Deep"},
                   "anchor": {"ref": "Later"}, "buddy": {"ref": "Friend"},
                   "spawn": null, "numbers": [3, 1, 2]},
                  {"type": "DataBuddy", "enabled": false, "level": 4}],
   "children": [{"name": "Gun", "layer": 11, "position": [0, 1, 0]}]},
  {"name": "Friend", "components": [{"type": "DataBuddy", "level": 9}]},
  {"name": "Later", "active": false, "children": [{"name": "Deep"}]}
]})";

TEST_F(SceneReaderTest, BuildsObjectsTransformsAndEveryFieldKind) {
    writeScenes({{"Main", kGoodScene}});
    attach();
    // Stops the test on a failed load, since the lookups below would then return null; the error
    // text appears in the failure.
    ASSERT_EQ(load("Main"), "");
    EXPECT_EQ(engine.activeSceneName(), "Main");

    engine::GameObject* hero = object("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag(), "Player");
    // The file gives this layer by name and the gun's by number, so both forms are covered.
    EXPECT_EQ(hero->layer(), engine::Layers::NameToLayer("Player"));
    EXPECT_NEAR(hero->transform().position().z, 3, 1e-5);
    EXPECT_NEAR(hero->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(hero->transform().localScale().x, 2, 1e-5);
    engine::GameObject* gun = object("Hero/Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->layer(), 11);
    // The child's local offset is turned and scaled by its parent.
    EXPECT_NEAR(gun->transform().position().y, 4, 1e-4);
    EXPECT_FALSE(object("Later")->activeSelf());
    // Deep says nothing about being active itself; it is off because its parent is.
    EXPECT_FALSE(object("Later/Deep")->activeInHierarchy());

    auto* probe = hero->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, 7);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "lead");
    EXPECT_EQ(probe->mood, Mood::Angry);
    EXPECT_EQ(probe->offset, engine::Vec3(1, 0, -1));
    // The file gives three numbers for the tint, and the missing alpha becomes 1.
    EXPECT_EQ(probe->tint, (engine::Color{1, 0.5f, 0, 1}));
    // All three references are written as object paths. The type of the field decides whether the
    // object, its transform or one of its components is stored.
    EXPECT_EQ(probe->target.get(), object("Later/Deep"));
    EXPECT_EQ(probe->anchor.get(), &object("Later")->transform());
    EXPECT_EQ(probe->buddy.get(), object("Friend")->GetComponent<Buddy>());
    EXPECT_EQ(probe->numbers, (std::vector<int>{3, 1, 2}));
    // Fields are in place before Awake, references to objects later in the file included.
    EXPECT_TRUE(probe->awakeSawTarget);
    // Equal to the loaded count of 7, which Awake could see only if the field was set before it
    // ran.
    EXPECT_EQ(probe->awakeCount, 7);

    // Hero has a DataBuddy of its own with level 4, apart from the level 9 one on Friend that the
    // probe refers to.
    auto* offBuddy = hero->GetComponent<Buddy>();
    ASSERT_NE(offBuddy, nullptr);
    EXPECT_FALSE(offBuddy->enabled());
    EXPECT_EQ(offBuddy->level, 4);
}

TEST_F(SceneReaderTest, ObjectsAreCreatedInFileOrderParentsFirst) {
    writeScenes({{"Main", kGoodScene}});
    attach();
    ASSERT_EQ(load("Main"), "");
    std::vector<std::string> order;
    for (const auto& o : engine.world().objects())
        order.push_back(o->path());
    // Children follow their parent directly: Hero/Gun comes before Friend, although Friend is a
    // top-level object.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Hero", "Hero/Gun", "Friend", "Later", "Later/Deep"}));
}

// One faulty scene and what its error must say. The text in what also becomes the test's name,
// through caseName.
struct BadCase {
    const char* what;
    const char* objects;                // the "objects" array of the scene
    // The parts are searched for separately, so their order in the message doesn't matter.
    std::vector<const char*> mentions;  // parts the error names
};

class BadSceneTest : public DataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSceneTest, NamesFileObjectComponentFieldAndCreatesNothing) {
    // Good is loaded first so that there is a running scene that the failed load could damage.
    writeScenes({{"Good", R"({"objects": [{"name": "Keeper"}]})"},
                 {"Bad", std::string("{\"objects\": ") + GetParam().objects + "}"}});
    // Shot carries only a DataBuddy, so the case that overrides a DataProbe on its copy has
    // nothing to apply to.
    write("templates/Shot.json", R"({"components": [{"type": "DataBuddy"}]})");
    attach();
    ASSERT_EQ(load("Good"), "");
    // Counted after the good load and before the bad one, so a single leftover object would change
    // it.
    const std::size_t before = engine.world().objects().size();

    const std::string error = load("Bad");
    ASSERT_NE(error, "") << GetParam().what;
    EXPECT_NE(error.find("scenes/Bad.json"), std::string::npos) << error;
    // All the parts must appear in the one text that load returned.
    for (const char* part : GetParam().mentions)
        EXPECT_NE(error.find(part), std::string::npos) << "wanted \"" << part << "\" in " << error;
    // The game stays in the scene it was in, and nothing of the bad scene exists.
    EXPECT_EQ(engine.activeSceneName(), "Good");
    EXPECT_EQ(engine.world().objects().size(), before);
    EXPECT_NE(object("Keeper"), nullptr);
    // Every case starts with an object A, and in some of them A itself is fine. Its absence shows
    // that the good parts of a bad scene are not created either.
    EXPECT_EQ(object("A"), nullptr);
}

// Nested objects are reported by path, as in "A/B". A template copy goes by its own name, "C", or
// by the template's name, "Shot", when it has none. The range case uses 3000000000, above
// 2147483647, the largest 32-bit signed integer, and the enum case expects the permitted names to
// be listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadCase{"unknown type",
                R"([{"name": "A", "children": [{"name": "B",
                 "components": [{"type": "NoSuchType"}]}]}])",
                {"object \"A/B\"", "component \"NoSuchType\"", "unknown component type"}},
        BadCase{"unknown field",
                R"([{"name": "A", "components": [{"type": "DataProbe",
                 "cuont": 1}]}])",
                {"object \"A\"", "component \"DataProbe\"", "field \"cuont\"", "unknown field"}},
        BadCase{"wrong value type",
                R"([{"name": "A", "components": [{"type": "DataProbe",
                 "speed": "fast"}]}])",
                {"object \"A\"", "component \"DataProbe\"", "field \"speed\"", "number"}},
        BadCase{"integer out of the field's range",
                R"([{"name": "A", "components": [
                 {"type": "DataProbe", "count": 3000000000}]}])",
                {"field \"count\"", "range"}},
        BadCase{"unknown enum name",
                R"([{"name": "A", "components": [{"type": "DataProbe",
                 "mood": "Sleepy"}]}])",
                {"field \"mood\"", "Calm, Angry"}},
        BadCase{"unresolved reference",
                R"([{"name": "A", "components": [{"type": "DataProbe",
                 "target": {"ref": "Nobody/Here"}}]}])",
                {"component \"DataProbe\"", "field \"target\"", "Nobody/Here"}},
        BadCase{"reference to a missing component",
                R"([{"name": "A", "components": [
                 {"type": "DataProbe", "buddy": {"ref": "A"}}]}])",
                {"field \"buddy\"", "no DataBuddy"}},
        BadCase{"unknown template in a field",
                R"([{"name": "A", "components": [
                 {"type": "DataProbe", "spawn": {"template": "Nope"}}]}])",
                {"field \"spawn\"", "Nope"}},
        BadCase{"template name that is a path",
                R"([{"name": "A", "components": [
                 {"type": "DataProbe", "spawn": {"template": "../scenes/Good"}}]}])",
                {"field \"spawn\"", "../scenes/Good"}},
        BadCase{"unknown template copy",
                R"([{"name": "A"}, {"template": "Nope", "name": "C"}])",
                {"object \"C\"", "unknown template \"Nope\""}},
        BadCase{"override of a component the template lacks",
                R"([{"name": "A"}, {"template": "Shot", "components": [{"type": "DataProbe"}]}])",
                {"object \"Shot\"", "component \"DataProbe\""}},
        BadCase{
            "unknown layer", R"([{"name": "A", "layer": "Nowhere"}])", {"object \"A\"", "layer"}},
        BadCase{"unknown object key",
                R"([{"name": "A", "postion": [0, 0, 0]}])",
                {"object \"A\"", "postion"}},
        BadCase{
            "bad vector", R"([{"name": "A", "position": [0, 0]}])", {"object \"A\"", "position"}}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST_F(SceneReaderTest, SyntaxErrorNamesFileLineAndColumn) {
    writeScenes({{"Broken", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}});
    attach();
    const std::string error = load("Broken");
    EXPECT_NE(error.find("scenes/Broken.json:2:16:"), std::string::npos) << error;
    // No scene was loaded earlier in this test, so the world must still be empty.
    EXPECT_TRUE(engine.world().objects().empty());
}

TEST_F(SceneReaderTest, EveryErrorOfAFileIsReported) {
    // Three faults in two objects: an unknown type in A and two bad fields in one component of B.
    // Finding all three shows that reading goes on after a bad component and after a bad field.
    writeScenes({{"Bad", R"({"objects": [
        {"name": "A", "components": [{"type": "Nope"}]},
        {"name": "B", "components": [{"type": "DataProbe", "count": "x", "label": 3}]}]})"}});
    attach();
    const std::string error = load("Bad");
    EXPECT_NE(error.find("\"Nope\""), std::string::npos) << error;
    EXPECT_NE(error.find("field \"count\""), std::string::npos) << error;
    EXPECT_NE(error.find("field \"label\""), std::string::npos) << error;
}

}  // namespace
