#include "game/state/GlobalGameState.h"

#include "game/player/PlayerControl.h"
#include "game/state/TouchDriverSteps.h"

namespace game {

void GlobalGameState::Reflect(engine::TypeBuilder<GlobalGameState>& t) {
    t.field("player", &GlobalGameState::player)
        .field("cam", &GlobalGameState::cam)
        .field("ctrl", &GlobalGameState::ctrl)
        .field("_healthbarBG", &GlobalGameState::_healthbarBG)
        .field("_healthbarHat", &GlobalGameState::_healthbarHat);
}

void GlobalGameState::resetClassState() {
    maxHealth = 1000;
    myhealth = 1000;
    c_bulletCount = 0;
    c_missileCount = 0;
    c_guideMissileCount = 0;
    healthbarBG = nullptr;
    healthbarHat = nullptr;
}

void GlobalGameState::Start() {
    if (!touchdriver::start(ctrl, cam))
        return;
    myhealth = maxHealth;
    healthbarBG = _healthbarBG;
    healthbarHat = _healthbarHat;
}

void GlobalGameState::Update() {
    if (!touchdriver::advance(ctrl))
        return;
    if (player)
        player->ControlByTouch(ctrl.get(), this);
}

void GlobalGameState::OnGUI() {
    touchdriver::draw(ctrl);
}

}  // namespace game
