/*
 * Lights hit textures at once and lets the frame update fade them by lowering alpha. Alpha is the
 * only state: a new hit simply sets it back to kFlashLevel.
 */
#include "game/player/HittedGUI.h"

#include <cstddef>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace game {

namespace {

void light(engine::ScreenTexture& texture) {
    const float l = HittedGUI::kFlashLevel;
    texture.color = {l, l, l, l};
}

}  // namespace

void HittedGUI::Reflect(engine::TypeBuilder<HittedGUI>& t) {
    t.field("hittedGUI", &HittedGUI::hittedGUI)
        .method("HittedBullet", &HittedGUI::HittedBullet)
        .method("HittedMissile", &HittedGUI::HittedMissile);
}

void HittedGUI::Update() {
    const float fade = kFadePerSecond * engine::Time::deltaTime();
    for (const auto& ref : hittedGUI) {
        engine::ScreenTexture& texture = *ref;
        // From 0.5 at 0.2 per second a flash lasts 2.5 s; the last step may land just below 0,
        // after which the texture is left alone.
        if (texture.color.a > 0) {
            const float l = kFlashLevel;
            texture.color = {l, l, l, texture.color.a - fade};
        }
    }
}

void HittedGUI::HittedBullet() {
    // The two picks are independent, so both can hit the same texture and light just one.
    for (int pick = 0; pick < 2; ++pick) {
        const int k = engine::Random::Range(0, kBulletFlashPool);
        const auto index = static_cast<std::size_t>(k);
        engine::ScreenTexture* texture =
            index < hittedGUI.size() ? hittedGUI[index].get() : nullptr;
        light(*engine::require(texture, "hittedGUI entry " + std::to_string(k)));
    }
}

void HittedGUI::HittedMissile() {
    for (const auto& ref : hittedGUI)
        light(*ref);
}

}  // namespace game
