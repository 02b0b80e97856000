/*
 * Runs a take-off as a sequence of phases on one shared timer. SetStart enables the FlightSystem
 * and begins the run; Update later swaps setFlag for rotFlag and restarts the timer for the turn.
 * When the turn time is up, the AIController is enabled and this component removes itself.
 * SetStart has to come after Start, which clears both flags.
 */
#include "game/enemies/SetFlyF16_Carrier.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/enemies/AIController.h"
#include "game/enemies/FlightSystem.h"

namespace game {

namespace {
constexpr float kRunTime = 4;
constexpr float kTurnTime = 5;
constexpr float kTurnRate = 0.3f;
}  // namespace

void SetFlyF16_Carrier::Start() {
    setFlag = false;
    rotFlag = false;
}

void SetFlyF16_Carrier::Update() {
    float now = engine::Time::time();
    if (now - setTime > kRunTime && setFlag) {
        setFlag = false;
        rotFlag = true;
        setTime = now;
    }
    if (!rotFlag)
        return;
    // The jet turns to look at the point (a climb-out point off the deck's end).
    engine::Quat wanted = engine::math::lookRotation(point->position() - transform().position());
    // Eases towards the point: for a fixed direction, about 22 % of the angle is still left after
    // 5 s at this rate.
    transform().setRotation(
        engine::math::slerp(transform().rotation(), wanted, engine::Time::deltaTime() * kTurnRate));
    if (now - setTime > kTurnTime) {
        engine::require(gameObject().GetComponent<AIController>(),
                        "the carrier jet \"" + name() + "\" has no AIController")
            ->setEnabled(true);
        // Once removed, this component no longer sets the rotation alongside the AIController.
        engine::Destroy(this);
    }
}

void SetFlyF16_Carrier::SetStart() {
    auto* flight = engine::require(gameObject().GetComponent<FlightSystem>(),
                                   "the carrier jet \"" + name() + "\" has no FlightSystem");
    flight->setEnabled(true);
    flight->Sangsung = true;
    setTime = engine::Time::time();
    setFlag = true;
}

void SetFlyF16_Carrier::Reflect(engine::TypeBuilder<SetFlyF16_Carrier>& t) {
    t.field("point", &SetFlyF16_Carrier::point).method("SetStart", &SetFlyF16_Carrier::SetStart);
}

}  // namespace game
