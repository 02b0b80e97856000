#include "game/player/LeaveBullets.h"

#include "game/player/CounterTexts.h"

namespace game {

void LeaveBullets::Reflect(engine::TypeBuilder<LeaveBullets>& t) {
    t.field("bulletText", &LeaveBullets::bulletText)
        .field("missileText", &LeaveBullets::missileText)
        .field("guideMissileText", &LeaveBullets::guideMissileText);
}

void LeaveBullets::Start() {
    CounterTexts{bulletText, missileText, guideMissileText}.showAll();
}

// The text always shows the class-wide counter, which the launcher has just lowered.
void LeaveBullets::SetBulletCount(int current, int /*count*/) {
    CounterTexts{bulletText, missileText, guideMissileText}.showOne(current);
}

}  // namespace game
