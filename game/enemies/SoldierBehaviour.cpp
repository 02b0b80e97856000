/*
 * Runs a soldier through shooting, moving and idling as a small state machine. Update lets the
 * cycle run only while the player is near and visible, calls the method of the current state and
 * then advances timeCounter, so losing the player pauses state and clock together. timeFlag marks
 * a state as entered: its first frame resets the clock and sets the flag, and a state that ends
 * must clear it for the next one.
 */
#include "game/enemies/SoldierBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "game/enemies/LineOfSight.h"
#include "game/state/GlobalGameState.h"

namespace game {

void SoldierBehaviour::Start() {
    myTransform = &transform();
    sState = SoliderState::SHOOT;
    if (!player)
        player = engine::GameObject::Find("Player");
    shootableDistance = GlobalGameState::S_SOLDIERRANGE;
}

void SoldierBehaviour::Update() {
    if (!player)
        return;
    engine::Vec3 target = player->transform().position();
    // Distance is taken from the body, sight from the muzzle.
    if (engine::math::distance(myTransform->position(), target) > shootableDistance ||
        playerHidden(shootPos->position(), target, shootableDistance))
        return;
    switch (sState) {
        case SoliderState::IDLE:
            runIdle();
            break;
        case SoliderState::MOVE:
            runMove();
            break;
        case SoliderState::SHOOT:
            runShoot();
            break;
    }
    // Added after the state has run, so the frame that resets the clock already counts towards the
    // new state.
    timeCounter += engine::Time::deltaTime();
}

void SoldierBehaviour::runIdle() {
    if (!timeFlag) {
        timeCounter = 0;
        timeFlag = true;
    } else if (timeCounter > idleTime) {
        sState = SoliderState::SHOOT;
        timeFlag = false;
    }
}

void SoldierBehaviour::runMove() {
    if (!timeFlag) {
        timeCounter = 0;
        timeFlag = true;
        // One turn on entering the state; the range leaves out headings within about 20 degrees of
        // the old one.
        myTransform->Rotate(engine::math::kUp, float(engine::Random::Range(20, 340)));
    } else if (timeCounter > moveTime) {
        sState = SoliderState::IDLE;
        timeFlag = false;
    } else {
        walk();
    }
}

void SoldierBehaviour::walk() {
    float step = engine::Time::deltaTime() * moveSpeed;
    engine::Vec3 origin = shootPos->position();
    forwardRay = {origin, engine::math::normalized(player->transform().position() - origin)};
    if (engine::Physics::Raycast(forwardRay, hit, step)) {
        // Turns by 180 degrees give or take 80 and gives up this frame's step. The move clock runs
        // on, so a soldier who stays blocked still reaches IDLE.
        myTransform->Rotate(engine::math::kUp, float(engine::Random::Range(100, 260)));
        return;
    }
    // The walk only shows in the animation: without one the soldier walks all the same, so its
    // cycle and fire go on, and the scene fault is reported once.
    if (auto* animation = gameObject().GetComponent<engine::Animation>()) {
        if (!animation->isPlaying())
            animation->Play();
    } else if (!missingAnimationReported) {
        missingAnimationReported = true;
        engine::Log::error("MissingReference: the soldier \"" + gameObject().path() +
                           "\" has no Animation; it walks without one");
    }
    myTransform->Translate(engine::math::kForward * step);
}

void SoldierBehaviour::runShoot() {
    if (!timeFlag) {
        // Drawn once per entry, so the delay stays fixed while the soldier aims.
        shootTime = engine::Random::Range(1.0f, shootTimeRange);
        timeCounter = 0;
        timeFlag = true;
        return;
    }
    engine::Vec3 own = myTransform->position();
    engine::Vec3 target = player->transform().position();
    // The height difference is dropped, so the soldier turns towards a higher or lower player
    // without leaning.
    engine::Quat look =
        engine::math::lookRotation({target.x - own.x, 0, target.z - own.z}, myTransform->up());
    // Each frame covers a share of the remaining angle: at 0.02 s that is 0.16, so the turn starts
    // fast and eases out.
    myTransform->setRotation(
        engine::math::slerp(myTransform->rotation(), look, engine::Time::deltaTime() * 8));
    if (timeCounter > shootTime) {
        shoot();
        // With moveable off, the cycle just alternates SHOOT and IDLE.
        sState = moveable ? SoliderState::MOVE : SoliderState::IDLE;
        timeFlag = false;
    }
}

void SoldierBehaviour::shoot() {
    engine::Vec3 direction = player->transform().position() - myTransform->position() +
                             engine::Random::insideUnitSphere() * rndRange;
    engine::Instantiate(bullet, shootPos->position(), engine::math::lookRotation(direction));
}

void SoldierBehaviour::Reflect(engine::TypeBuilder<SoldierBehaviour>& t) {
    t.field("player", &SoldierBehaviour::player)
        .field("bullet", &SoldierBehaviour::bullet)
        .field("shootPos", &SoldierBehaviour::shootPos)
        .field("idleTime", &SoldierBehaviour::idleTime)
        .field("moveTime", &SoldierBehaviour::moveTime)
        .field("shootTimeRange", &SoldierBehaviour::shootTimeRange)
        .field("rndRange", &SoldierBehaviour::rndRange)
        .field("moveSpeed", &SoldierBehaviour::moveSpeed)
        .field("moveable", &SoldierBehaviour::moveable);
}

}  // namespace game
