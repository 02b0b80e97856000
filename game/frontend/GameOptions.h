#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/UISlider.h"
#include "engine/gui/UIText.h"

namespace game {

struct StoreInt;

/// The options panel: music and effects volume, graphics quality, tilt sensitivity and tilt
/// inversion, kept in the settings store. Its start hook applies the stored values (the volumes
/// to the audio service, the quality to the renderer); the buttons of the panel step them.
class GameOptions : public engine::Component {
  public:
    /// Displays of the three stepped values (optional).
    engine::Ref<engine::UISlider> musicSlider, effectsSlider, sensitivitySlider;
    /// Texts showing each value (optional).
    engine::Ref<engine::UIText> musicText, effectsText, qualityText, sensitivityText, invertText;

    void Start() override;

    /// Button handlers: each changes one stored value by a step (kept in its range), applies it
    /// and shows it.
    void StepMusicVolume(int percent);
    void StepEffectsVolume(int percent);
    void StepGraphicsQuality(int levels);
    void StepTiltSensitivity(int percent);
    void ToggleTiltInvert();

    /// Applies the stored volumes and graphics quality.
    static void applyStored();
    /// The stored tilt answer: sensitivity as a factor (1 = 100 %).
    static float tiltFactor();
    /// True when the forward-backward tilt is inverted.
    static bool tiltInverted();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<GameOptions>& t);

  private:
    // Adds step to a stored value within its range, applies and shows the values.
    void change(const StoreInt& entry, int step);
    // Shows every value on the panel's displays.
    void show();
};

}  // namespace game
