#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/ScreenTexture.h"

namespace game {

/// The hit flash: screen textures lit when the gunship is hit and faded out in game time.
class HittedGUI : public engine::Component {
  public:
    /// Tint channel and starting alpha of a lit texture.
    static constexpr float kFlashLevel = 0.5f;
    /// Alpha lost per second of game time.
    static constexpr float kFadePerSecond = 0.2f;
    /// Textures the bullet flash picks among.
    static constexpr int kBulletFlashPool = 5;

    /// The flash textures (at least five).
    std::vector<engine::Ref<engine::ScreenTexture>> hittedGUI;

    void Update() override;

    /// Lights one or two of the first five textures.
    void HittedBullet();
    /// Lights every texture.
    void HittedMissile();

    /// Registers the fields and methods for scene data.
    static void Reflect(engine::TypeBuilder<HittedGUI>& t);
};

}  // namespace game
