/*
 * Shows a health bar for a unit near the centre of the screen. Update works out whether the bar is
 * visible and where, and leaves the result in flag and screenPosition for OnGUI to draw. Units
 * reach their bar through of and push values into it; the 100s from Awake are placeholders until
 * InitHealth is called.
 */
#include "game/enemies/enemyHealthBar.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "game/state/GlobalGameState.h"

namespace game {

void enemyHealthBar::Reflect(engine::TypeBuilder<enemyHealthBar>& t) {
    t.method("InitHealth", &enemyHealthBar::InitHealth)
        .method("RecvHealthVal", &enemyHealthBar::RecvHealthVal);
}

void enemyHealthBar::Awake() {
    myTransform = &transform();
    myCamera = engine::Camera::main();
    myCam = engine::GameObject::Find("Main Camera");
    width = engine::Screen::width();
    height = engine::Screen::height();
    health = 100;
    maxHealth = 100;
}

void enemyHealthBar::Start() {
    bg = GlobalGameState::healthbarBG;
    hat = GlobalGameState::healthbarHat;
}

void enemyHealthBar::Update() {
    if (engine::Time::timeScale() == 0) {
        flag = false;
        return;
    }
    // Counts frames, not seconds; paused frames return above and do not count.
    interval += 1;
    if (interval <= kWarmupFrames)
        return;
    const engine::Vec3 camPosition = myCam->transform().position();
    if (engine::math::distance(myTransform->position(), camPosition) > kMaxDistance) {
        flag = false;
        return;
    }
    worldPosition = myTransform->position();
    const engine::Transform& view = myCamera->transform();
    // The dot product is the depth along the view axis, negative behind the camera. It is tested
    // before projecting, since a point behind the camera has no meaningful screen position.
    if (glm::dot(view.forward(), worldPosition - view.position()) < kMinFrontDistance) {
        flag = false;
        return;
    }
    // The cheap test first: only a unit near the screen centre is worth a ray.
    screenPosition = myCamera->WorldToScreenPoint(worldPosition);
    const int w = width;
    const int h = height;
    // A box around the centre, in whole pixels: at 1920 by 1080 it starts at 896, 486 and measures
    // 128 by 108.
    const engine::Rect box{static_cast<float>(w / 2 - w / 30), static_cast<float>(h / 2 - h / 20),
                           static_cast<float>(w / 15), static_cast<float>(h / 10)};
    flag = box.contains({screenPosition.x, screenPosition.y}) &&
           !engine::Physics::Linecast(worldPosition, camPosition, hit);
}

void enemyHealthBar::OnGUI() {
    if (!flag)
        return;
    const int h = height;
    const float x = screenPosition.x - static_cast<float>(healthBarLeft / 2);
    // Screen points count y from the bottom and the GUI from the top, hence the flip.
    const float y = static_cast<float>(h) - screenPosition.y - static_cast<float>(barTop);
    engine::GUI::DrawTexture({x, y, kBarWidth, kBarHeight}, bg);
    // Drawn over the background and cut to the share left: 25 of 100 covers a quarter.
    engine::GUI::DrawTexture({x, y, kBarWidth * health / maxHealth, kBarHeight}, hat);
}

enemyHealthBar& enemyHealthBar::of(const engine::Component& unit) {
    return *engine::require(unit.gameObject().GetComponent<enemyHealthBar>(),
                            "\"" + unit.name() + "\" has no enemyHealthBar");
}

void enemyHealthBar::InitHealth(float maxVal) {
    health = maxVal;
    maxHealth = maxVal;
}

void enemyHealthBar::RecvHealthVal(float hVal) {
    // A heavy hit can send a value below zero, such as 15 - 40 = -25; the clamp keeps the bar's
    // width from going negative.
    health = std::max(hVal, 0.0f);
}

}  // namespace game
