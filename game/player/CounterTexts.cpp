/*
 * Writes the class-wide ammunition counters into screen texts. The struct only borrows its three
 * text references, so it is meant to be built for a single call and not kept beyond the component
 * that owns them.
 */
#include "game/player/CounterTexts.h"

#include <string>

#include "game/state/GlobalGameState.h"

namespace game {

void CounterTexts::showAll() const {
    gun->text = std::to_string(GlobalGameState::c_bulletCount);
    missile->text = std::to_string(GlobalGameState::c_missileCount);
    guided->text = std::to_string(GlobalGameState::c_guideMissileCount);
}

// Takes only the selector; the number itself is read from GlobalGameState.
void CounterTexts::showOne(int current) const {
    switch (current) {
        case 1:
            gun->text = std::to_string(GlobalGameState::c_bulletCount);
            break;
        case 2:
            missile->text = std::to_string(GlobalGameState::c_missileCount);
            break;
        case 3:
            guided->text = std::to_string(GlobalGameState::c_guideMissileCount);
            break;
        default:
            break;
    }
}

}  // namespace game
