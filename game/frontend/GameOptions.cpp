/*
 * Keeps the player's options in the settings store and reads them back from there, so the panel
 * holds no copy of its own. A step button goes through change, which writes the new value, pushes
 * the stored volumes and quality to the audio system and renderer, and then redraws the displays.
 * The tilt settings are pushed nowhere: tiltFactor and tiltInverted read the store on each call,
 * so a change counts from the next call on.
 */
#include "game/frontend/GameOptions.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderQuality.h"
#include "game/state/StoreKeys.h"

namespace game {
namespace {

void showValue(engine::Ref<engine::UISlider>& slider, engine::Ref<engine::UIText>& text,
               const StoreInt& entry) {
    const int value = entry.get();
    if (slider) {
        // The slider's ends come from the same entry that change clamps to, so the display and the
        // stored limits agree.
        slider->minValue = static_cast<float>(entry.least);
        slider->maxValue = static_cast<float>(entry.most);
        slider->setValue(static_cast<float>(value));
    }
    if (text)
        text->text = std::to_string(value) + " %";
}

// Every number gets a name: anything below 1 reads "Low" and anything above 1 reads "High".
const char* qualityName(int level) {
    return level <= 0 ? "Low" : level == 1 ? "Medium" : "High";
}

}  // namespace

void GameOptions::Start() {
    applyStored();
    show();
}

void GameOptions::StepMusicVolume(int percent) {
    change(StoreKeys::MusicVolume, percent);
}

void GameOptions::StepEffectsVolume(int percent) {
    change(StoreKeys::EffectsVolume, percent);
}

void GameOptions::StepGraphicsQuality(int levels) {
    change(StoreKeys::GraphicsQuality(), levels);
}

void GameOptions::StepTiltSensitivity(int percent) {
    change(StoreKeys::TiltSensitivity, percent);
}

void GameOptions::change(const StoreInt& entry, int step) {
    // Clamping comes before the write, so a step past the end stops there: with limits of 0 and
    // 100, 95 stepped by 10 is stored as 100. The write must come first, because applyStored and
    // show take no value and read the store again.
    entry.set(std::clamp(entry.get() + step, entry.least, entry.most));
    applyStored();
    show();
}

void GameOptions::ToggleTiltInvert() {
    // Any stored value other than 1 counts as not inverted, so toggling it writes 1.
    StoreKeys::TiltInvert.set(tiltInverted() ? 0 : 1);
    show();
}

void GameOptions::applyStored() {
    // With no current audio system the volumes are skipped, while the quality below is still set.
    // Percentages become factors, so 70 is passed on as 0.7.
    if (engine::AudioSystem* audio = engine::AudioSystem::current()) {
        audio->setMusicVolume(static_cast<float>(StoreKeys::MusicVolume.get()) / 100);
        audio->setEffectsVolume(static_cast<float>(StoreKeys::EffectsVolume.get()) / 100);
    }
    engine::setRenderQuality(
        static_cast<engine::RenderQuality>(StoreKeys::GraphicsQuality().get()));
}

float GameOptions::tiltFactor() {
    return static_cast<float>(StoreKeys::TiltSensitivity.get()) / 100;
}

bool GameOptions::tiltInverted() {
    return StoreKeys::TiltInvert.get() == 1;
}

void GameOptions::show() {
    showValue(musicSlider, musicText, StoreKeys::MusicVolume);
    showValue(effectsSlider, effectsText, StoreKeys::EffectsVolume);
    showValue(sensitivitySlider, sensitivityText, StoreKeys::TiltSensitivity);
    if (qualityText)
        qualityText->text = qualityName(StoreKeys::GraphicsQuality().get());
    if (invertText)
        invertText->text = tiltInverted() ? "On" : "Off";
}

void GameOptions::Reflect(engine::TypeBuilder<GameOptions>& t) {
    t.field("musicSlider", &GameOptions::musicSlider)
        .field("effectsSlider", &GameOptions::effectsSlider)
        .field("sensitivitySlider", &GameOptions::sensitivitySlider)
        .field("musicText", &GameOptions::musicText)
        .field("effectsText", &GameOptions::effectsText)
        .field("qualityText", &GameOptions::qualityText)
        .field("sensitivityText", &GameOptions::sensitivityText)
        .field("invertText", &GameOptions::invertText)
        .method("StepMusicVolume", &GameOptions::StepMusicVolume)
        .method("StepEffectsVolume", &GameOptions::StepEffectsVolume)
        .method("StepGraphicsQuality", &GameOptions::StepGraphicsQuality)
        .method("StepTiltSensitivity", &GameOptions::StepTiltSensitivity)
        .method("ToggleTiltInvert", &GameOptions::ToggleTiltInvert);
}

}  // namespace game
