/*
 * Polls two stored values each frame; the readiness text is written first, so a reward result in
 * the same frame replaces it.
 */
#include "game/ads/ShowReward.h"

#include "engine/gui/UIText.h"
#include "game/state/StoreKeys.h"

namespace game {

void ShowReward::Start() {
    Result->text = "Loaded";
}

void ShowReward::Update() {
    if (StoreKeys::OrvikInitialized.get() == 1 && !sdkinitialize) {
        sdkinitialize = true;
        Result->text = "Sdk Initialized";
    }
    const int reward = StoreKeys::reward.get();
    if (reward == 1)
        Result->text = "Congratulation you got your reward";
    else if (reward == 2)
        Result->text = "Sorry! Video failed to load";
    else
        return;
    // Zero marks the result as shown, so the next frame returns early instead of writing it again.
    StoreKeys::reward.set(0);
}

void ShowReward::Reflect(engine::TypeBuilder<ShowReward>& t) {
    t.field("Result", &ShowReward::Result);
}

}  // namespace game
