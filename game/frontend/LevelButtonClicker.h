#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// A level button: hover pictures, an optional click sound, and loading its level behind the
/// platform's busy indicator.
class LevelButtonClicker : public engine::Component {
  public:
    /// Campaign: 1 loads "Level1", 2 loads "Level2", others keep levelname.
    int loadcampaign = 1;
    /// The scene loaded by the button.
    std::string levelname;
    /// Number stored under "currentLevel".
    int loadlevel = 0;
    /// Button picture while the pointer is away.
    engine::Texture bgnormalTex;
    /// Button picture while the pointer is over it.
    engine::Texture bghoverTex;
    /// Click sound.
    engine::AudioClip btnClick;

    void Start() override;

    /// The pointer entered the button: hover picture.
    void OnPointerEnter();
    /// The pointer left the button: normal picture.
    void OnPointerExit();
    /// Stores the level number and loads the level scene.
    void LoadLevel();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<LevelButtonClicker>& t);
};

}  // namespace game
