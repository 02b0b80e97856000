/*
 * Checks the path of an object: the names from its root down to itself, joined by slashes. The
 * tests build small trees through SetParent, then rename or move objects and read the path again.
 * Because a path can be kept between reads, a change to an object has to reach the paths of
 * everything below it, not just its own.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class ObjectPathTest : public EngineTest {};

TEST_F(ObjectPathTest, NamesTheObjectUnderEachOfItsAncestors) {
    GameObject* root = engine.world().create("UI Root");
    GameObject* panel = engine.world().create("Health");
    GameObject* bar = engine.world().create("Bar");
    panel->transform().SetParent(&root->transform());
    bar->transform().SetParent(&panel->transform());
    EXPECT_EQ(root->path(), "UI Root");
    EXPECT_EQ(panel->path(), "UI Root/Health");
    EXPECT_EQ(bar->path(), "UI Root/Health/Bar");
}

TEST_F(ObjectPathTest, FollowsRenamesAndEmptyNames) {
    GameObject* root = engine.world().create("");
    GameObject* child = engine.world().create("Child");
    child->transform().SetParent(&root->transform());
    // An empty name still takes its place in the path, which leaves a leading slash.
    EXPECT_EQ(child->path(), "/Child");
    root->setName("A much longer name than a short string holds");
    EXPECT_EQ(child->path(), "A much longer name than a short string holds/Child");
    child->transform().SetParent(nullptr);
    EXPECT_EQ(child->path(), "Child");
}

TEST_F(ObjectPathTest, AKeptPathFollowsEveryChangeAboveIt) {
    GameObject* top = engine.world().create("Top");
    GameObject* other = engine.world().create("Other");
    GameObject* middle = engine.world().create("Middle");
    GameObject* leaf = engine.world().create("Leaf");
    middle->transform().SetParent(&top->transform());
    leaf->transform().SetParent(&middle->transform());
    // This read comes before the changes on purpose: it gives the leaf a path to keep, which each
    // later step must make out of date.
    EXPECT_EQ(leaf->path(), "Top/Middle/Leaf");
    middle->transform().SetParent(&other->transform());
    EXPECT_EQ(leaf->path(), "Other/Middle/Leaf");
    // The renamed object is two levels above the leaf, so the change has to travel past the middle
    // one.
    other->setName("Renamed");
    EXPECT_EQ(leaf->path(), "Renamed/Middle/Leaf");
    EXPECT_EQ(middle->path(), "Renamed/Middle");
    leaf->setName("Tip");
    EXPECT_EQ(leaf->path(), "Renamed/Middle/Tip");
    // The old parent lost its child but its own path is untouched.
    EXPECT_EQ(top->path(), "Top");
}

}  // namespace
