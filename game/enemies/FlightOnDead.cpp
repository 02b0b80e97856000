/*
 * Makes the empty death handler available by name through the type registry.
 */
#include "game/enemies/FlightOnDead.h"

namespace game {

void FlightOnDead::Reflect(engine::TypeBuilder<FlightOnDead>& t) {
    t.method("OnDead", &FlightOnDead::OnDead);
}

}  // namespace game
