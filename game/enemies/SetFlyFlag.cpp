/*
 * Waits for the player to come near, then starts one coroutine per carrier jet, a single time.
 * Each coroutine sits out its own delay and sends "SetStart", the message SetFlyF16_Carrier
 * registers.
 */
#include "game/enemies/SetFlyFlag.h"

#include <string>

#include "engine/core/Engine.h"

namespace game {

namespace {
constexpr float kLaunchDistance = 700;
constexpr float kLaunchSpacing = 4;
}  // namespace

void SetFlyFlag::Start() {
    if (!mplayer)
        mplayer = engine::GameObject::Find("Player");
    myTransform = &transform();
}

void SetFlyFlag::Update() {
    if (engine::math::distance(mplayer->transform().position(), myTransform->position()) <
        kLaunchDistance)
        activeFlag = true;
    // activeFlag stays set even if the player leaves again, and activeFlag1 keeps later frames
    // from launching twice.
    if (!activeFlag || activeFlag1)
        return;
    for (std::size_t i = 0; i < f16_carrier.size(); ++i)
        Setstarttime(static_cast<int>(i));
    activeFlag1 = true;
}

void SetFlyFlag::Setstarttime(int idx) {
    StartCoroutine(SetFly(idx));
}

engine::Task SetFlyFlag::SetFly(int idx) {
    // The waits all begin in the same frame, so the delay grows with the index: jet 0 waits 0 s,
    // jet 2 waits 8 s.
    co_await engine::WaitForSeconds(float(idx) * kLaunchSpacing);
    // Checked after the wait, against the list as it is when the jet is due.
    if (idx < 0 || idx >= static_cast<int>(f16_carrier.size()))
        throw engine::MissingReference("MissingReference: SetFlyFlag \"" + name() +
                                       "\" has no carrier jet " + std::to_string(idx));
    f16_carrier[idx]->SendMessage("SetStart");
}

void SetFlyFlag::Reflect(engine::TypeBuilder<SetFlyFlag>& t) {
    t.field("mplayer", &SetFlyFlag::mplayer)
        .field("f16_carrier", &SetFlyFlag::f16_carrier)
        .method("Setstarttime", &SetFlyFlag::Setstarttime)
        .method("SetFly", &SetFlyFlag::SetFly);
}

}  // namespace game
