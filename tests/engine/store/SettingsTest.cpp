/*
 * Checks that the static calls reach the store given to Settings::use, and a store in memory when
 * there is none.
 */
#include "engine/store/Settings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SettingsFacade : public testing::Test {
  protected:
    // The store in use outlives a single test, so it is reset here before the next one starts.
    void TearDown() override { Settings::use(nullptr); }
};

TEST_F(SettingsFacade, WithoutAStoreUsesOneInMemory) {
    EXPECT_FALSE(Settings::store().isPersistent());
    Settings::SetInt("MaxLevel", 3);
    EXPECT_EQ(Settings::GetInt("MaxLevel"), 3);
    // Repeated calls must return the same object, or a value set by one call would be missing in
    // the next.
    EXPECT_EQ(&Settings::store(), &Settings::store());
}

TEST_F(SettingsFacade, CallsReachTheStoreInUse) {
    auto store = SettingsStore::openInMemory();
    Settings::use(store.get());
    EXPECT_EQ(&Settings::store(), store.get());

    Settings::SetInt("Sound", 0);
    Settings::SetString("level2Status", "unlock");
    EXPECT_EQ(store->getInt("Sound", 1), 0);
    EXPECT_EQ(store->getString("level2Status"), "unlock");
    EXPECT_EQ(Settings::GetInt("Sound", 1), 0);
    EXPECT_EQ(Settings::GetInt("absent", 9), 9);
    EXPECT_EQ(Settings::GetString("level2Status"), "unlock");
    EXPECT_EQ(Settings::GetString("absent", "lock"), "lock");
    EXPECT_TRUE(Settings::HasKey("Sound"));
    Settings::DeleteKey("Sound");
    EXPECT_FALSE(store->hasKey("Sound"));

    // Taken out of use while the local store still exists, so the addresses below can be compared.
    Settings::use(nullptr);
    EXPECT_NE(&Settings::store(), store.get());
    EXPECT_FALSE(Settings::HasKey("level2Status"));
}

}  // namespace
}  // namespace engine
