/*
 * Checks the world's lookup of objects by tag, along with the counts and the set of active tags
 * that go with it. Objects are found in creation order however late they were tagged, and inactive
 * ones are left out until they are switched on. Destroy takes effect at the end of a frame, so the
 * tests run one before they expect an object to be gone. The last test applies the same care to
 * the component list of each object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class TagIndexTest : public EngineTest {
  protected:
    std::vector<std::string> activeTagNames() {
        std::vector<std::string> tags;
        // The tags come as views, so they are copied into strings that stay valid when the tags
        // later change.
        for (std::string_view tag : engine.world().activeTags())
            tags.emplace_back(tag);
        return tags;
    }
    std::vector<std::string> namesWithTag(const std::string& tag) {
        std::vector<std::string> names;
        for (GameObject* o : engine.world().findWithTag(tag))
            names.push_back(o->name());
        return names;
    }
};

// Of the 300 objects, 100 are enemies and 200 particles. Every seventh is destroyed, 43 in all, 15
// of them enemies (the multiples of 21). That leaves 85 enemies and 172 particles.
TEST_F(TagIndexTest, DestroysInABigSceneLeaveExactlyTheOthersInCreationOrder) {
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = engine.world().create("P" + std::to_string(i));
        o->setTag(i % 3 == 0 ? "Enemy" : "Particle");
        pieces.push_back(o);
    }
    std::vector<std::string> expected;
    int particles = 0;
    for (int i = 0; i < 300; ++i) {
        // Going up by index builds the expected list in creation order, which the lookup has to
        // match exactly.
        if (i % 3 == 0 && i % 7 != 0)
            expected.push_back("P" + std::to_string(i));
        if (i % 3 != 0 && i % 7 != 0)
            ++particles;
        if (i % 7 == 0)
            Destroy(pieces[static_cast<std::size_t>(i)]);
    }
    // After this frame the pointers to destroyed pieces dangle, so from here on only a survivor
    // may be used.
    frames(1);
    EXPECT_EQ(namesWithTag("Enemy"), expected);
    EXPECT_EQ(engine.world().countWithTag("Enemy"), static_cast<int>(expected.size()));
    EXPECT_EQ(engine.world().countWithTag("Particle"), particles);
    // A tag change after the destroys files the object at its place in creation order.
    pieces[2]->setTag("Enemy");  // P0 went, so P2 comes first
    EXPECT_EQ(namesWithTag("Enemy")[0], "P2");
}

TEST_F(TagIndexTest, ObjectsBuiltWithATagStandInCreationOrderWithRetaggedOnes) {
    World& world = engine.world();
    GameObject* first = world.create("First");
    // The flag says whether the object is to be active once awakened. Built appears after awaken,
    // while Hidden stays out of the lookup until SetActive(true).
    GameObject* built = world.createInactive("Built", nullptr, true, "Enemy");
    GameObject* inactive = world.createInactive("Hidden", nullptr, false, "Enemy");
    world.awaken({built, inactive});
    // First gets the tag last but was created first, so it must still lead the list.
    first->setTag("Enemy");
    EXPECT_EQ(built->tag(), "Enemy");
    EXPECT_EQ(namesWithTag("Enemy"), (std::vector<std::string>{"First", "Built"}));
    // The two objects built with a tag must not also be filed as untagged, and First must have
    // left that list when it was retagged.
    EXPECT_EQ(namesWithTag("Untagged"), std::vector<std::string>{});
    inactive->SetActive(true);
    EXPECT_EQ(namesWithTag("Enemy"), (std::vector<std::string>{"First", "Built", "Hidden"}));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), first);
    EXPECT_EQ(GameObject::FindWithTag("Nothing"), nullptr);
}

TEST_F(TagIndexTest, AnObjectDestroyedThisFrameIsNoLongerFoundByTagOnceGone) {
    GameObject* a = engine.world().create("A");
    GameObject* b = engine.world().create("B");
    a->setTag("Enemy");
    b->setTag("Enemy");
    Destroy(a);
    EXPECT_EQ(engine.world().countWithTag("Enemy"), 2);  // destroyed at the end of the frame
    frames(1);
    EXPECT_EQ(namesWithTag("Enemy"), std::vector<std::string>{"B"});
    // The table of counts has to agree with the lookup; at() would throw if the tag had been
    // dropped altogether.
    EXPECT_EQ(engine.world().tagCounts().at("Enemy"), 1);
}

TEST_F(TagIndexTest, ActiveTagsAreTheTagsOfLiveActiveObjects) {
    GameObject* enemy = engine.world().create("E");
    GameObject* hidden = engine.world().create("H");
    GameObject* gone = engine.world().create("G");
    enemy->setTag("Enemy");
    hidden->setTag("Hidden");
    gone->setTag("Gone");
    // One tag disappears because its object is inactive, the other because its object is
    // destroyed. The first has to come back when the object is switched on again.
    hidden->SetActive(false);
    Destroy(gone);
    frames(1);
    std::vector<std::string> tags = activeTagNames();
    EXPECT_NE(std::find(tags.begin(), tags.end(), "Enemy"), tags.end());
    EXPECT_EQ(std::find(tags.begin(), tags.end(), "Hidden"), tags.end());
    EXPECT_EQ(std::find(tags.begin(), tags.end(), "Gone"), tags.end());
    hidden->SetActive(true);
    tags = activeTagNames();
    EXPECT_NE(std::find(tags.begin(), tags.end(), "Hidden"), tags.end());
}

TEST_F(TagIndexTest, ADestroyedComponentLeavesOnlyItsOwnObjectsList) {
    GameObject* a = engine.world().create("A");
    GameObject* b = engine.world().create("B");
    // Two components of the same type share the object, so removal must go by identity: the second
    // one stays, and GetComponent has to return it rather than the destroyed one.
    Component* first = a->AddComponent<Component>();
    a->AddComponent<Component>();
    b->AddComponent<Component>();
    Destroy(first);
    frames(1);
    EXPECT_EQ(a->components().size(), 1u);
    EXPECT_EQ(b->components().size(), 1u);
    EXPECT_EQ(a->GetComponent<Component>(), a->components()[0].get());
}

}  // namespace
