#include "game/player/LeavesBullets2.h"

#include "game/player/CounterTexts.h"

namespace game {

void LeavesBullets2::Reflect(engine::TypeBuilder<LeavesBullets2>& t) {
    t.field("bulletText", &LeavesBullets2::bulletText)
        .field("MediummissileText", &LeavesBullets2::MediummissileText)
        .field("MediumguideMissileText", &LeavesBullets2::MediumguideMissileText);
}

void LeavesBullets2::Start() {
    CounterTexts{bulletText, MediummissileText, MediumguideMissileText}.showAll();
}

// The text always shows the class-wide counter; count is not read.
void LeavesBullets2::SetBulletCount(int current, int /*count*/) {
    CounterTexts{bulletText, MediummissileText, MediumguideMissileText}.showOne(current);
}

}  // namespace game
