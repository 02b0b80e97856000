/*
 * The tests write "unlock" statuses into a store, let the lock component run for one frame, and
 * compare the level number it stores and which of its five pictures are still visible. Each case
 * gets its own store and its own scene, so nothing unlocked earlier carries over.
 */
#include <gtest/gtest.h>

#include "game/frontend/level_lock_unlock.h"
#include "tests/support/FrontendTest.h"

using engine::GameObject;
using engine::Settings;

namespace {

class LevelLockTest : public testsupport::FrontendTest {
  protected:
    // All five picture slots are filled before any frame runs, because the component switches the
    // pictures in its first one.
    game::level_lock_unlock& screen() {
        enterScene("main menu");
        auto* lock = make("Locks")->AddComponent<game::level_lock_unlock>();
        for (auto* img : {&lock->img1, &lock->img2, &lock->img3, &lock->img4, &lock->img5}) {
            GameObject* object = make("lock" + std::to_string(img - &lock->img1 + 1));
            *img = object;
        }
        return *lock;
    }
    // The order is img1 to img5, and true means that the picture is still showing.
    static std::vector<bool> images(const game::level_lock_unlock& lock) {
        std::vector<bool> out;
        for (auto* img : {&lock.img1, &lock.img2, &lock.img3, &lock.img4, &lock.img5})
            out.push_back((*img)->activeSelf());
        return out;
    }
};

TEST_F(LevelLockTest, StatusesSetTheStoredLevelAndTheImages) {
    struct Case {
        std::vector<int> unlocked;
        int level;
        std::vector<bool> images;
    };
    // The stored level is one more than the highest unlocked one, in whatever order the statuses
    // were written: {4, 1} gives 5. Unlocking N hides pictures 2 to N + 1, so {3} hides 2, 3 and
    // 4. Picture 1 goes only when level 1 itself is unlocked, which is why it stays for {3} and
    // {9}.
    const std::vector<Case> cases{
        {{}, 1, {true, true, true, true, true}},
        {{1}, 2, {false, false, true, true, true}},
        {{3}, 4, {true, false, false, false, true}},
        {{2}, 3, {true, false, false, true, true}},
        {{9}, 10, {true, false, false, false, false}},
        {{4, 1}, 5, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        store = engine::SettingsStore::openInMemory();
        // The settings must be pointed at the new store before they are used again, since the
        // assignment above has just destroyed the old one.
        Settings::use(store.get());
        for (int level : c.unlocked)
            Settings::SetString("level" + std::to_string(level) + "Status", "unlock");
        auto& lock = screen();
        // Everything starts visible, so each hidden picture in the result was hidden by the
        // component.
        for (auto* img : {&lock.img1, &lock.img2, &lock.img3, &lock.img4, &lock.img5})
            (*img)->SetActive(true);
        frames(1);
        EXPECT_EQ(Settings::GetInt("level"), c.level);
        EXPECT_EQ(images(lock), c.images) << "unlocked " << c.unlocked.size();
    }
}

}  // namespace
