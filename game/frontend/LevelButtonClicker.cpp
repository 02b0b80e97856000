/*
 * Runs a level button: the start hook settles which scene it opens, the pointer handlers swap its
 * picture, and LoadLevel stores the level number and changes scene. The components it needs are
 * looked up at the moment of use, so a missing one shows up on first use and not at start.
 */
#include "game/frontend/LevelButtonClicker.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/gui/UIButton.h"
#include "engine/platform/Platform.h"
#include "game/state/StoreKeys.h"

namespace game {

void LevelButtonClicker::Start() {
    // The default campaign is 1, so a levelname set in scene data survives only if loadcampaign is
    // neither 1 nor 2.
    if (loadcampaign == 1)
        levelname = "Level1";
    else if (loadcampaign == 2)
        levelname = "Level2";
}

void LevelButtonClicker::OnPointerEnter() {
    engine::require(GetComponent<engine::UIButton>(), "UIButton on \"" + name() + "\"")->image =
        bghoverTex;
}

void LevelButtonClicker::OnPointerExit() {
    engine::require(GetComponent<engine::UIButton>(), "UIButton on \"" + name() + "\"")->image =
        bgnormalTex;
}

void LevelButtonClicker::LoadLevel() {
    // The audio source is required only while sound is switched on.
    if (StoreKeys::soundfx.get() == 1) {
        engine::require(GetComponent<engine::AudioSource>(), "AudioSource on \"" + name() + "\"")
            ->PlayOneShot(btnClick);
    }
    // Stored before the load is requested, so the new scene can read it.
    StoreKeys::currentLevel.set(loadlevel);
    engine::Platform::StartActivityIndicator();
    engine::SceneManager::LoadScene(levelname);
}

void LevelButtonClicker::Reflect(engine::TypeBuilder<LevelButtonClicker>& t) {
    t.field("loadcampaign", &LevelButtonClicker::loadcampaign)
        .field("levelname", &LevelButtonClicker::levelname)
        .field("loadlevel", &LevelButtonClicker::loadlevel)
        .field("bgnormalTex", &LevelButtonClicker::bgnormalTex)
        .field("bghoverTex", &LevelButtonClicker::bghoverTex)
        .field("btnClick", &LevelButtonClicker::btnClick)
        .method("OnPointerEnter", &LevelButtonClicker::OnPointerEnter)
        .method("OnPointerExit", &LevelButtonClicker::OnPointerExit)
        .method("LoadLevel", &LevelButtonClicker::LoadLevel);
}

}  // namespace game
