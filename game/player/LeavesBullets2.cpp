#include "game/player/LeavesBullets2.h"

#include <string>

#include "game/state/GlobalGameState.h"

namespace game {

void LeavesBullets2::Reflect(engine::TypeBuilder<LeavesBullets2>& t) {
    t.field("bulletText", &LeavesBullets2::bulletText)
        .field("MediummissileText", &LeavesBullets2::MediummissileText)
        .field("MediumguideMissileText", &LeavesBullets2::MediumguideMissileText);
}

void LeavesBullets2::Start() {
    bulletText->text = std::to_string(GlobalGameState::c_bulletCount);
    MediummissileText->text = std::to_string(GlobalGameState::c_missileCount);
    MediumguideMissileText->text = std::to_string(GlobalGameState::c_guideMissileCount);
}

void LeavesBullets2::SetBulletCount(int current, int /*count*/) {
    switch (current) {
        case 1:
            bulletText->text = std::to_string(GlobalGameState::c_bulletCount);
            break;
        case 2:
            MediummissileText->text = std::to_string(GlobalGameState::c_missileCount);
            break;
        case 3:
            MediumguideMissileText->text = std::to_string(GlobalGameState::c_guideMissileCount);
            break;
        default:
            break;
    }
}

}  // namespace game
