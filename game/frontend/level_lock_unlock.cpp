/*
 * Derives the current level and the lock images from the stored level statuses in one pass at
 * start. The statuses are tested in ascending order and each unlocked one writes over the results
 * before it, so the highest unlocked level decides the stored number. With none unlocked, level 1
 * is stored and the images stay as the scene set them.
 */
#include "game/frontend/level_lock_unlock.h"

#include "game/state/StoreKeys.h"

namespace game {

namespace {
bool unlocked(int level) {
    return StoreKeys::levelStatus(level).get() == StoreKeys::kUnlocked;
}
}  // namespace

void level_lock_unlock::Start() {
    // Each status is tested on its own: a later unlocked level overrides the images and the
    // stored level of an earlier one.
    StoreKeys::level.set(1);
    if (unlocked(1)) {
        StoreKeys::level.set(2);
        img1->SetActive(false);
        img2->SetActive(false);
        img3->SetActive(true);
        img4->SetActive(true);
        img5->SetActive(true);
    }
    // With levels 1 and 2 unlocked, the block above shows img3 and this one hides it again, so the
    // order of the blocks matters.
    if (unlocked(2)) {
        img2->SetActive(false);
        StoreKeys::level.set(3);
        img3->SetActive(false);
        img4->SetActive(true);
        img5->SetActive(true);
    }
    if (unlocked(3)) {
        StoreKeys::level.set(4);
        img2->SetActive(false);
        img3->SetActive(false);
        img4->SetActive(false);
        img5->SetActive(true);
    }
    // If 6 is the highest unlocked level, the last write stores 7.
    for (int level = 4; level <= 9; ++level) {
        if (unlocked(level)) {
            StoreKeys::level.set(level + 1);
            for (auto* img : {&img2, &img3, &img4, &img5})
                (*img)->SetActive(false);
        }
    }
}

void level_lock_unlock::Reflect(engine::TypeBuilder<level_lock_unlock>& t) {
    t.field("LevelButton", &level_lock_unlock::LevelButton)
        .field("img1", &level_lock_unlock::img1)
        .field("img2", &level_lock_unlock::img2)
        .field("img3", &level_lock_unlock::img3)
        .field("img4", &level_lock_unlock::img4)
        .field("img5", &level_lock_unlock::img5);
}

}  // namespace game
