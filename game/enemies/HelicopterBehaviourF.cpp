/*
 * Runs an enemy helicopter's fight as a state machine. Update first refreshes the geometry towards
 * the player, then calls the handler of the current state. Attack passes to Idle when too close or
 * off axis, Idle to Turn after a time, and Turn back to Attack once the nose points near the
 * player. An obstacle in the first three leads to Avoid, which returns to Idle. The probes leave
 * their contact in hit, which the obstacle handling reads.
 */
#include "game/enemies/HelicopterBehaviourF.h"

#include "engine/core/Engine.h"

namespace game {

namespace {
constexpr float kAltitudeBand = 20;
constexpr float kRightProbeLength = 40;
}  // namespace

void HelicopterBehaviourF::Start() {
    myTransform = &transform();
    sgm = gameObject().GetComponent<ShootGuideMissile>();
    if (!Target)
        Target = engine::GameObject::Find("Player");
}

void HelicopterBehaviourF::Update() {
    if (!Target)
        return;
    engine::Vec3 own = myTransform->position();
    engine::Vec3 target = Target->transform().position();
    deltaPos = target - own;
    deltaPos1 = {deltaPos.x, 0, deltaPos.z};
    // Despite its name this is the horizontal distance; height plays no part.
    distY = engine::math::distance({own.x, 0, own.z}, {target.x, 0, target.z});
    // The angle has no sign: it tells how far off the nose is, not to which side.
    angle = engine::math::angle(myTransform->forward(), deltaPos1);
    switch (heliState) {
        case HeliState::Attack:
            attack();
            break;
        case HeliState::Idle:
            idle();
            break;
        case HeliState::Turn:
            turn();
            break;
        case HeliState::Avoid:
            avoid();
            break;
    }
}

void HelicopterBehaviourF::attack() {
    altitudeBand();
    // The downward probe runs only when the forward one misses, so hit belongs to the probe that
    // succeeded.
    if (probeForward() || probeDown()) {
        holdFire();
        obstacleRule();
        return;
    }
    // Firing passes end here, and the time stamp starts the straight run away from the player that
    // Idle flies.
    if (distY < 15 || angle > 60) {
        holdFire();
        heliState = HeliState::Idle;
        initIdleTime = engine::Time::time();
        return;
    }
    // Built from the flattened offset, so the helicopter turns towards the player without pitching
    // up or down.
    engine::Quat look = engine::math::lookRotation(engine::math::normalized(deltaPos1));
    myTransform->setRotation(engine::math::nlerp(myTransform->rotation(), look,
                                                 engine::Time::deltaTime() * angularSpeed));
    flyOn();
    // Set only after the obstacle and aim checks pass; the other states clear it each frame.
    sgm->shootable = true;
}

void HelicopterBehaviourF::idle() {
    altitudeBand();
    holdFire();
    if (probeForward() || probeDown()) {
        obstacleRule();
        return;
    }
    if (engine::Time::time() - initIdleTime > idleTime)
        heliState = HeliState::Turn;
    else
        flyOn();
}

void HelicopterBehaviourF::turn() {
    altitudeBand();
    holdFire();
    if (probeForward() || probeDown()) {
        obstacleRule();
        return;
    }
    // Attack gives up above 60 but Turn ends only at 20, and the gap stops the two from flipping
    // back and forth. Losing 100 degrees at 50 per second takes 2 s.
    if (angle > 20)
        myTransform->Rotate(engine::math::kUp, 50 * engine::Time::deltaTime());
    else
        heliState = HeliState::Attack;
}

void HelicopterBehaviourF::avoid() {
    holdFire();
    float now = engine::Time::time();
    float dt = engine::Time::deltaTime();
    if (probeForward()) {
        // A projectile ahead holds the helicopter for this frame and leaves the timer running.
        if (hit.gameObject->CompareTag("missile") || hit.gameObject->CompareTag("bullet"))
            return;
        heliState = HeliState::Avoid;
        initTurnTime = now;
        bool rightBlocked = probe(myTransform->right(), kRightProbeLength, hit1);
        myTransform->Rotate(engine::math::kUp, (rightBlocked ? 10.0f : -10.0f) * dt);
        return;
    }
    if (probeDown()) {
        if (hit.gameObject->CompareTag("bullet") || hit.gameObject->CompareTag("missile"))
            return;
        // Stamping 3 s into the future lengthens the state: with turnTime 4 it lasts 7 s after
        // ground contact, against 4 s after an obstacle ahead.
        initTurnTime = now + 3;
        myTransform->Translate(engine::math::kUp * (5 * dt), engine::Space::World);
        return;
    }
    if (now - initTurnTime > turnTime)
        heliState = HeliState::Idle;
    else
        flyOn();
}

// Drifts out of the band around the player's height, away from it.
void HelicopterBehaviourF::altitudeBand() {
    // With the player 5 below, the helicopter rises at UDSpeed until the gap reaches 20. At
    // exactly equal height, or outside the band, nothing moves.
    float d = myTransform->position().y - Target->transform().position().y;
    float step = UDSpeed * engine::Time::deltaTime();
    if (d > 0 && d < kAltitudeBand)
        myTransform->Translate(engine::math::kUp * step);
    else if (-d > 0 && -d < kAltitudeBand)
        myTransform->Translate(-engine::math::kUp * step);
}

void HelicopterBehaviourF::holdFire() {
    sgm->shootable = false;
}

// The caller picks the result, so the sideways probe in avoid can use hit1 without overwriting
// hit.
bool HelicopterBehaviourF::probe(const engine::Vec3& direction, float length,
                                 engine::RaycastHit& result) {
    return engine::Physics::Raycast(myTransform->position(), direction, result, length);
}

// Projectiles ahead only hold the helicopter for the frame; anything else makes it avoid.
void HelicopterBehaviourF::obstacleRule() {
    // Reads hit, so call this only right after a probe into hit has succeeded.
    if (!hit.gameObject->CompareTag("missile") && !hit.gameObject->CompareTag("bullet"))
        heliState = HeliState::Avoid;
}

void HelicopterBehaviourF::flyOn() {
    myTransform->Translate(engine::math::kForward * (moveSpeed * engine::Time::deltaTime()));
}

void HelicopterBehaviourF::Reflect(engine::TypeBuilder<HelicopterBehaviourF>& t) {
    t.field("Target", &HelicopterBehaviourF::Target)
        .field("moveSpeed", &HelicopterBehaviourF::moveSpeed)
        .field("angularSpeed", &HelicopterBehaviourF::angularSpeed)
        .field("turnTime", &HelicopterBehaviourF::turnTime)
        .field("idleTime", &HelicopterBehaviourF::idleTime)
        .field("UDSpeed", &HelicopterBehaviourF::UDSpeed)
        .field("heliState", &HelicopterBehaviourF::heliState)
        .field("avoidFlag", &HelicopterBehaviourF::avoidFlag)
        .field("upTime", &HelicopterBehaviourF::upTime)
        .field("rState", &HelicopterBehaviourF::rState)
        .field("uState", &HelicopterBehaviourF::uState);
}

}  // namespace game
