/*
 * Checks a freshly added WeaponBase: its tag list is its own and starts with one entry, its other
 * links are empty, and its fields can be found by name in the global type registry.
 */
#include "game/weapons/WeaponBase.h"

#include <gtest/gtest.h>

#include "tests/support/StateFixture.h"

namespace {

using WeaponBaseTest = testsupport::StateFixture;

TEST_F(WeaponBaseTest, EachComponentOwnsItsTargetTagList) {
    auto& first = *object("A").AddComponent<game::WeaponBase>();
    auto& second = *object("B").AddComponent<game::WeaponBase>();
    EXPECT_EQ(first.TargetTag, (std::vector<std::string>{"Enemy"}));
    // Appending and overwriting are both tried, since a shared list would reveal either change in
    // the second component.
    first.TargetTag.push_back("Truck");
    first.TargetTag[0] = "Boat";
    EXPECT_EQ(second.TargetTag, (std::vector<std::string>{"Enemy"}));
    EXPECT_NE(first.TargetTag.data(), second.TargetTag.data());
}

TEST_F(WeaponBaseTest, ConstructionLeavesEverythingElseEmpty) {
    auto& base = *object("A").AddComponent<game::WeaponBase>();
    EXPECT_FALSE(base.Owner);
    EXPECT_FALSE(base.Target);
    EXPECT_FALSE(base.TorqueObject);
    EXPECT_FALSE(base.RigidbodyProjectile);
    EXPECT_EQ(base.TorqueSpeedAxis, engine::Vec3(0));
}

TEST_F(WeaponBaseTest, FieldsAreRegisteredForSceneData) {
    const engine::TypeInfo* type = engine::TypeRegistry::global().find("WeaponBase");
    // Stops the test when the type is not registered, so the loop below cannot dereference null.
    ASSERT_NE(type, nullptr);
    for (const char* name :
         {"Owner", "Target", "TargetTag", "RigidbodyProjectile", "TorqueSpeedAxis", "TorqueObject"})
        EXPECT_NE(type->findField(name), nullptr) << name;
}

}  // namespace
