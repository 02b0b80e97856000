#include "game/state/Countdownmissile.h"

#include "game/player/PlayerControl.h"
#include "game/state/TouchDriverSteps.h"

namespace game {

void Countdownmissile::Reflect(engine::TypeBuilder<Countdownmissile>& t) {
    t.field("player", &Countdownmissile::player)
        .field("cam", &Countdownmissile::cam)
        .field("ctrl", &Countdownmissile::ctrl)
        .field("_healthbarBG", &Countdownmissile::_healthbarBG)
        .field("_healthbarHat", &Countdownmissile::_healthbarHat);
}

void Countdownmissile::resetClassState() {
    maxHealth = 1000;
    myhealth = 1000;
    c_bulletCount = 0;
    c_meddiummissilecount = 0;
    c_meddiumguidemissilecount = 0;
    healthbarBG = nullptr;
    healthbarHat = nullptr;
}

void Countdownmissile::Start() {
    if (!touchdriver::start(ctrl, cam))
        return;
    myhealth = maxHealth;
    healthbarBG = _healthbarBG;
    healthbarHat = _healthbarHat;
}

// The controls are tracked but handed to nobody: in this driver's scenes they move and fire
// nothing.
void Countdownmissile::Update() {
    touchdriver::advance(ctrl);
}

void Countdownmissile::OnGUI() {
    touchdriver::draw(ctrl);
}

}  // namespace game
