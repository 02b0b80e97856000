/*
 * Exercises templates and scene lists read from JSON: spawning copies, overriding parts of a copy,
 * checking names and validating a whole data folder. Spawning tests write their files, call
 * attach() and load() and then inspect the live objects, while validation tests question the
 * library directly and search its error strings. A template is read from disk once and kept, so
 * its file must be in place before the first spawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/World.h"
#include "tests/support/CaseName.h"
#include "tests/support/DataTest.h"

namespace {

using testsupport::Buddy;
using testsupport::DataTest;
using testsupport::Probe;

// A template whose root refers to its own child and to itself.
const char* const kShot = R"({"components": [{"type": "DataProbe", "count": 3,
    "target": {"ref": "Tip"}, "anchor": {"ref": ""}}],
  "children": [{"name": "Tip", "position": [0, 0, 1]}]})";

class DataLibraryTest : public DataTest {
  protected:
    // The files must exist before attach and load. A failed assertion here also keeps the test
    // body from running on a scene that never loaded.
    void SetUp() override {
        write("templates/Shot.json", kShot);
        writeScenes({{"Main", R"({"objects": [{"name": "Friend",
            "components": [{"type": "DataBuddy"}]}]})"}});
        attach();
        ASSERT_EQ(load("Main"), "");
    }
    engine::GameObject* spawn(const std::string& name, engine::Vec3 at = engine::Vec3(0)) {
        return engine::Instantiate(engine::Template{name}, at, engine::Quat(1, 0, 0, 0));
    }
};

TEST_F(DataLibraryTest, SpawnedCopiesAreNamedCloneAndReferToTheirOwnParts) {
    // The copies stand on opposite sides of the origin, so a reference that landed in the wrong
    // copy would show in its position as well.
    engine::GameObject* a = spawn("Shot", {5, 0, 0});
    engine::GameObject* b = spawn("Shot", {-5, 0, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Shot(Clone)");
    EXPECT_NEAR(a->transform().position().x, 5, 1e-5);
    auto* probeA = a->GetComponent<Probe>();
    auto* probeB = b->GetComponent<Probe>();
    // Awake ran at once, after the fields were set.
    EXPECT_EQ(probeA->awakeCount, 3);
    // The target was already resolved when Awake looked at it, not filled in afterwards.
    EXPECT_TRUE(probeA->awakeSawTarget);
    ASSERT_NE(a->transform().Find("Tip"), nullptr);
    // "Tip" is looked up from the root of each copy, so the two probes must end at different
    // children.
    EXPECT_EQ(probeA->target.get(), &a->transform().Find("Tip")->gameObject());
    EXPECT_EQ(probeB->target.get(), &b->transform().Find("Tip")->gameObject());
    EXPECT_EQ(probeA->anchor.get(), &a->transform());
    // Tip sits at (0, 0, 1) in its parent, which leaves x at the -5 of the second copy.
    EXPECT_NEAR(probeB->target->transform().position().x, -5, 1e-5);
}

TEST_F(DataLibraryTest, TemplateCopiesInScenesTakeOverridesRelativeToTheScene) {
    // There are two objects called Tip here. The reference in Shot must find the one under Left,
    // while the override "Right/Tip" starts at the root of Pair.
    write("templates/Pair.json", R"({"children": [
        {"template": "Shot", "name": "Left", "components": [{"type": "DataProbe",
         "label": "left", "buddy": {"ref": "Right/Tip"}}]},
        {"name": "Right", "children": [{"name": "Tip", "components": [{"type": "DataBuddy"}]}]}]})");
    writeScenes({{"Copies", R"({"objects": [
        {"name": "Friend", "components": [{"type": "DataBuddy", "level": 2}]},
        {"template": "Shot", "name": "S1", "position": [1, 2, 3], "active": false,
         "components": [{"type": "DataProbe", "count": 5, "buddy": {"ref": "Friend"}}]},
        {"template": "Pair"}]})"}});
    // SetUp attached when only Main was listed, so the engine is attached again after the list was
    // rewritten.
    attach();
    ASSERT_EQ(load("Copies"), "");

    engine::GameObject* s1 = object("S1");
    ASSERT_NE(s1, nullptr);
    EXPECT_FALSE(s1->activeSelf());
    EXPECT_NEAR(s1->transform().position().y, 2, 1e-5);
    auto* probe = s1->GetComponent<Probe>();
    // The override replaces the template's count of 3, while the target it doesn't mention keeps
    // the template's reference, resolved inside S1.
    EXPECT_EQ(probe->count, 5);
    EXPECT_EQ(probe->buddy.get(), object("Friend")->GetComponent<Buddy>());
    EXPECT_EQ(probe->target.get(), object("S1/Tip"));

    // A copy inside a template: its overrides are relative to the outer template's root.
    auto* left = object("Pair/Left")->GetComponent<Probe>();
    EXPECT_EQ(left->label, "left");
    EXPECT_EQ(left->target.get(), object("Pair/Left/Tip"));
    EXPECT_EQ(left->buddy.get(), object("Pair/Right/Tip")->GetComponent<Buddy>());
}

TEST_F(DataLibraryTest, TemplatesAreReadOnce) {
    ASSERT_NE(spawn("Shot"), nullptr);
    // With the file gone, the second spawn can succeed only from the copy kept in memory.
    std::filesystem::remove(root / "templates/Shot.json");
    EXPECT_NE(spawn("Shot"), nullptr);
}

TEST_F(DataLibraryTest, UnknownAndUnsafeTemplateNamesSpawnNothing) {
    // This file really exists, so "../scenes/Main" would find something if the name were simply
    // joined to the templates folder.
    write("scenes/Main.json", R"({"objects": []})");
    for (const char* name : {"Nope", "../scenes/Main", "a/b", "", "Shot\n"}) {
        // Cleared for each name, or the message for an earlier one would satisfy the check.
        engine::Log::clear();
        EXPECT_EQ(spawn(name), nullptr) << name;
        EXPECT_TRUE(engine::Log::contains("Instantiate")) << name;
    }
}

TEST_F(DataLibraryTest, ATemplateContainingItselfIsAnError) {
    // Building this template to the end would never finish, so the loop has to be noticed while it
    // is being read or built.
    write("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
    EXPECT_EQ(spawn("Loop"), nullptr);
    EXPECT_TRUE(engine::Log::contains("contains a copy of itself"));
}

TEST(DataLibraryNames, OnlyPlainFileNamesAreTemplateNames) {
    // Spaces, dots, hyphens, underscores and parentheses are allowed in a name.
    for (const char* good : {"bullet_enemy air", "Rocket-2 (big).v1", "x"})
        EXPECT_TRUE(engine::DataLibrary::validName(good)) << good;
    // Path separators of either kind, a colon, control characters, letters outside ASCII and the
    // empty name are all refused.
    for (const char* bad : {"", "a/b", "..\\x", "a\\b", "tab\there", "ü", "a:b"})
        EXPECT_FALSE(engine::DataLibrary::validName(bad)) << bad;
}

class ValidateAllTest : public DataTest {};

TEST_F(ValidateAllTest, ReportsEveryFileOnce) {
    // Both scenes use the faulty template. Its field error must appear once, under the template's
    // own file, while scene One only says that the template has errors. Scene Two also shows that
    // checking goes on to object X after a bad copy.
    writeScenes({{"One", R"({"objects": [{"template": "Bad"}]})"},
                 {"Two", R"({"objects": [{"template": "Bad"}, {"name": "X", "tag": 3}]})"}});
    // This scene is absent from the list written above, yet it is validated like the others.
    write("scenes/Unlisted.json", R"({"objects": [{"name": "Y", "components": [{"type": "Q"}]}]})");
    write("templates/Bad.json", R"({"components": [{"type": "DataBuddy", "level": "high"}]})");
    write("templates/Broken.json", "{");
    write("templates/bad:name.json", "{}");
    const std::vector<std::string> errors = library.validateAll();
    auto mentions = [&](const std::string& part) {
        return std::count_if(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(part) != std::string::npos;
        });
    };
    EXPECT_EQ(
        mentions("templates/Bad.json: object \"Bad\", component \"DataBuddy\", field \"level\""),
        1);
    EXPECT_EQ(mentions("scenes/One.json: object \"Bad\": template \"Bad\" has errors"), 1);
    EXPECT_EQ(mentions("scenes/Two.json: object \"X\""), 1);
    EXPECT_EQ(mentions("scenes/Unlisted.json: object \"Y\", component \"Q\""), 1);
    EXPECT_EQ(mentions("templates/Broken.json:1:2:"), 1);
    EXPECT_EQ(mentions("bad:name.json"), 1);
}

TEST_F(ValidateAllTest, CleanDataHasNoErrors) {
    writeScenes({{"One", R"({"objects": [{"template": "Shot"}]})"}});
    // The same text that the spawning tests use, so their template is known to pass validation as
    // well.
    write("templates/Shot.json", kShot);
    EXPECT_EQ(library.validateAll(), std::vector<std::string>{});
}

// One faulty scenes/list.json: its whole text, and a part that the error must contain. The label
// becomes the name of the test case.
struct ListCase {
    const char* label;
    const char* list;
    const char* mention;
};

class SceneListTest : public DataTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SceneListTest, BadListsAreRejected) {
    write("scenes/list.json", GetParam().list);
    std::string error;
    EXPECT_FALSE(library.readSceneList(error));
    // On failure the reason comes back through the argument, so the test reads it only after the
    // call returned false.
    EXPECT_NE(error.find(GetParam().mention), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneListTest,
    ::testing::Values(ListCase{"NoScenesKey", "[]", "\"scenes\""},
                      ListCase{"SceneWithoutFile", R"({"scenes": [{"name": "A"}]})", "scene 0"},
                      ListCase{"FileOutsideTheFolder",
                               R"({"scenes": [{"name": "A", "file": "../a.json"}]})", "../a.json"},
                      ListCase{"FileNotJson", R"({"scenes": [{"name": "A", "file": "a.txt"}]})",
                               "a.txt"},
                      ListCase{"NameTwice", R"({"scenes": [{"name": "A", "file": "a.json"},
                                              {"name": "A", "file": "b.json"}]})",
                               "twice"},
                      ListCase{"SyntaxError", "{\"scenes\": [\n}", "list.json:2:1:"}),
    testsupport::CaseLabel());

// Shares the fixture but is not parameterised, so it must not call GetParam. It writes nothing,
// which leaves the list file absent.
TEST_F(SceneListTest, AMissingListIsAnError) {
    std::string error;
    EXPECT_FALSE(library.readSceneList(error));
    EXPECT_NE(error.find("list.json"), std::string::npos);
}

}  // namespace
