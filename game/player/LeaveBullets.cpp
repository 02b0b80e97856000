#include "game/player/LeaveBullets.h"

#include <string>

#include "game/state/GlobalGameState.h"

namespace game {

void LeaveBullets::Reflect(engine::TypeBuilder<LeaveBullets>& t) {
    t.field("bulletText", &LeaveBullets::bulletText)
        .field("missileText", &LeaveBullets::missileText)
        .field("guideMissileText", &LeaveBullets::guideMissileText);
}

void LeaveBullets::Start() {
    bulletText->text = std::to_string(GlobalGameState::c_bulletCount);
    missileText->text = std::to_string(GlobalGameState::c_missileCount);
    guideMissileText->text = std::to_string(GlobalGameState::c_guideMissileCount);
}

void LeaveBullets::SetBulletCount(int current, int /*count*/) {
    switch (current) {
        case 1:
            bulletText->text = std::to_string(GlobalGameState::c_bulletCount);
            break;
        case 2:
            missileText->text = std::to_string(GlobalGameState::c_missileCount);
            break;
        case 3:
            guideMissileText->text = std::to_string(GlobalGameState::c_guideMissileCount);
            break;
        default:
            break;
    }
}

}  // namespace game
