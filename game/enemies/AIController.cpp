/*
 * Flies an enemy jet with a per-frame state machine that writes its steering into a FlightSystem.
 * Update wakes and aims the jet, probes ahead and applies climb-out and toggle requests; only then
 * does it classify the target's motion and run one state handler. Patrol locks on to the player,
 * an attack run breaks off into a turn, and the turn leads back to attacking, while a climb-out
 * can interrupt any state. The handlers share Target and the time stamp timestatetemp.
 */
#include "game/enemies/AIController.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/weapons/WeaponController.h"

namespace game {

namespace {
constexpr float kWakeDistance = 900;
constexpr float kFaceDistance = 1000;
constexpr float kObstacleProbe = 100;
constexpr float kLowAltitude = 100;
constexpr float kCollisionProbe = 3;
// Lies 50 above kLowAltitude, so a jet that has just finished climbing does not at once count as
// too low again.
constexpr float kClimbOutCeiling = 150;
}  // namespace

void AIController::Start() {
    timetolockcount = engine::Time::time();
    flight = gameObject().GetComponent<FlightSystem>();
    timestatetemp = 0;
    player = engine::GameObject::Find("Player");
    myTransform = &transform();
}

void AIController::Update() {
    FlightSystem* fs = flight.get();
    engine::Vec3 own = myTransform->position();
    if (player) {
        float distance = engine::math::distance(own, player->transform().position());
        if (fs && !fs->enabled() && distance < kWakeDistance)
            fs->setEnabled(true);
        // Turns the jet directly, not through the flight model, and before probeAhead, so the ray
        // follows the new heading. Between 900 and 1000 the jet is neither woken nor turned here.
        if (distance > kFaceDistance)
            myTransform->LookAt(player->transform().position());
    }
    probeAhead();
    if (Urofalg)
        startClimbOut();
    // Handled after the climb-out, so a request in the same frame turns FlyUP into Attacking.
    // Without a Target, attacking() falls back to Patrol in that frame.
    if (attakingflag) {
        if (AIstate == AIState::Attacking) {
            AIstate = AIState::Patrol;
            if (player)
                Target = player;
        } else {
            AIstate = AIState::Attacking;
            if (fs)
                fs->SpeedUp();
        }
        attakingflag = false;
    }
    // The state handlers use flight without checking it, so this return has to stay ahead of them.
    if (!fs)
        return;
    TargetBehaviorCal();
    switch (AIstate) {
        case AIState::Idle:
            if (engine::math::distance(fs->PositionTarget, myTransform->position()) <=
                FlyDistance) {
                AIstate = AIState::Patrol;
                timestatetemp = engine::Time::time();
            }
            break;
        case AIState::Patrol:
            patrol();
            break;
        case AIState::Attacking:
            attacking();
            break;
        case AIState::TurnPosition:
            turning();
            break;
        case AIState::FlyUP:
            flyUp();
            break;
    }
}

// Raises the climb-out request for terrain or anything solid ahead, or flight
// below 100 with nothing ahead; an object right at the nose ends the straight
// climb-out flight. A jet on its attack run may go lower: the gunship flies
// below 100, and the run ends in a break-off (and then a climb-out) anyway.
void AIController::probeAhead() {
    engine::Vec3 own = myTransform->position();
    engine::Vec3 forward = myTransform->forward();
    engine::RaycastHit hit;
    // One ray serves both probes: what lies at the nose is the nearest hit of the longer one.
    const bool ahead = engine::Physics::Raycast(own, forward, hit, kObstacleProbe);
    if (ahead) {
        // A missile or bullet raises no climb-out, but it still counts as something ahead and so
        // skips the altitude test for this frame.
        if (!hit.gameObject->CompareTag("missile") && !hit.gameObject->CompareTag("bullet"))
            Urofalg = true;
    } else if (own.y < kLowAltitude && !(AIstate == AIState::Attacking && Target)) {
        Urofalg = true;
    }
    if (ahead && hit.distance <= kCollisionProbe && hit.gameObject->name() != "Player" && flight)
        flight->Sangsung = false;
}

void AIController::startClimbOut() {
    Urofalg = false;
    AIstate = AIState::FlyUP;
    engine::Vec3 euler = myTransform->eulerAngles();
    SangValuex = euler.x;
    SangValuey = euler.y;
    SangValuez = euler.z;
    if (flight)
        flight->Sangsung = true;
    Sang360 = false;
}

void AIController::patrol() {
    if (!player) {
        AIstate = AIState::TurnPosition;
        return;
    }
    float now = engine::Time::time();
    engine::Vec3 target = player->transform().position();
    // The roll comes last, so it is drawn only when the other conditions hold. The values 81 to 99
    // pass, a chance of 19 in 100 per frame.
    if (now > timetolockcount + TimeToLock &&
        engine::math::distance(target, myTransform->position()) < DistanceLock && !Target &&
        engine::Random::Range(0, 100) >= 81) {
        Target = player;
        flight->FollowTarget = true;
        AIstate = AIState::Attacking;
        timestatetemp = now;
        // The upper bound is exclusive, so the index stays inside a non-empty weapon list.
        WeaponSelected =
            engine::Random::Range(0, static_cast<int>(flight->WeaponControl->WeaponLists.size()));
    }
    shootTarget(target);
}

void AIController::attacking() {
    if (!Target) {
        AIstate = AIState::Patrol;
        timestatetemp = engine::Time::time();
        return;
    }
    flight->relx = flight->rely = 0.3f;
    flight->RotationSpeed = 1;
    flight->PositionTarget = Target->transform().position();
    shootTarget(flight->PositionTarget);
}

void AIController::turning() {
    flight->relx = flight->rely = 0.5f;
    flight->RotationSpeed = 0.2f;
    float now = engine::Time::time();
    // The wait is drawn anew each frame from 25 to 29 seconds. With a stamp of 100, the turn can
    // end just after 125 and ends at the latest just after 129.
    if (now > timestatetemp + float(engine::Random::Range(25, 30))) {
        timestatetemp = now;
        AIstate = AIState::Attacking;
    }
    if (targetHavior == TargetBehavior::Static)
        directionTurn.y = 0;
    // Moves the aim point on from its last place, so the offset adds up frame by frame.
    flight->PositionTarget += myTransform->forward() + directionTurn;
}

// Levels the wings and brings the nose to 20 degrees up; the flight model flies
// straight on, so the jet climbs until it is above 150.
void AIController::flyUp() {
    float dt = engine::Time::deltaTime();
    SangValuez = engine::math::lerp(SangValuez, 0, 0.5f * dt);
    bool noseUp = false;
    // Pitch runs from 0 to 360 with nose down just above 0, so 340 means 20 degrees up. A dive is
    // eased to level first: 30 degrees at dt 0.02 becomes 28.8.
    if (SangValuex > 0 && SangValuex < 90 && !Sang360) {
        SangValuex = engine::math::lerp(SangValuex, 0, 2 * dt);
        if (SangValuex > 0 && SangValuex < 0.3f) {
            // The easing only approaches 0, hence the 0.3 threshold. Starting again from 359.9
            // lets the pitch fall to 340 by the short way round.
            SangValuex = 359.9f;
            Sang360 = true;
            noseUp = true;
        }
    } else if ((SangValuex > 300 && SangValuex <= 360) || SangValuex == 0) {
        // Nose up, or level: a level jet climbs the same way.
        Sang360 = true;
        noseUp = true;
    } else if (Sang360) {
        noseUp = true;
    }
    if (noseUp)
        SangValuex = engine::math::lerp(SangValuex, 340, dt);
    engine::Vec3 euler = myTransform->eulerAngles();
    // Yaw is read back from the transform, so only pitch and roll are forced.
    myTransform->setEulerAngles({SangValuex, euler.y, SangValuez});
    if (myTransform->position().y > kClimbOutCeiling) {
        AIstate = AIState::TurnPosition;
        flight->relx = flight->rely = flight->RotationSpeed = 1;
        flight->Sangsung = false;
    }
}

// Checks range, then aim, then fires, then breaks off. A target out of range only brings more
// speed, and one outside the aim cone brings neither a shot nor a break-off. The default
// AttackDirection of 0.5 is a cone of 60 degrees around the nose.
bool AIController::shootTarget(const engine::Vec3& position) {
    engine::Vec3 toTarget = position - myTransform->position();
    dot = glm::dot(engine::math::normalized(toTarget), myTransform->forward());
    float distance = engine::math::length(toTarget);
    if (distance > DistanceAttack) {
        flight->SpeedUp();
        return true;
    }
    if (dot < AttackDirection)
        return true;
    // A higher AttackRate means fewer shots: 80 fires on 81 to 99, and 99 or more stops firing.
    if (engine::Random::Range(0, 100) > AttackRate)
        flight->WeaponControl->LaunchWeapon(WeaponSelected);
    // With the default DistanceAttack of 300, the break-off starts inside 100.
    if (distance < DistanceAttack / 3)
        turnPosition();
    return true;
}

void AIController::turnPosition() {
    // Whole numbers plus 0.2, so no component is zero: x and z are -1.8, -0.8 or 0.2, and y can
    // also be 1.2.
    directionTurn = {float(engine::Random::Range(-2, 1)) + 0.2f,
                     float(engine::Random::Range(-2, 2)) + 0.2f,
                     float(engine::Random::Range(-2, 1)) + 0.2f};
    AIstate = AIState::TurnPosition;
    timestatetemp = engine::Time::time();
}

void AIController::TargetBehaviorCal() {
    if (!Target)
        return;
    engine::Vec3 now = Target->transform().position();
    engine::Vec3 d = targetpositionTemp - now;
    float oldHeight = targetpositionTemp.y;
    // Overwritten before the tests below, which is why the offset and old height are taken first.
    // The stored position starts at the origin, so the first call measures from there.
    targetpositionTemp = now;
    if (glm::dot(d, d) < 1e-10f)
        targetHavior = TargetBehavior::Static;
    else if (std::abs(oldHeight - now.y) > 0.5f)
        targetHavior = TargetBehavior::Flying;
    else
        targetHavior = TargetBehavior::Moving;
}

void AIController::Reflect(engine::TypeBuilder<AIController>& t) {
    // Scene data uses these strings, so they must stay the same when a member is renamed.
    t.field("attakingflag", &AIController::attakingflag)
        .field("Target", &AIController::Target)
        .field("TimeToLock", &AIController::TimeToLock)
        .field("AttackDirection", &AIController::AttackDirection)
        .field("DistanceLock", &AIController::DistanceLock)
        .field("DistanceAttack", &AIController::DistanceAttack)
        .field("FlyDistance", &AIController::FlyDistance)
        .field("AIstate", &AIController::AIstate)
        .field("WeaponSelected", &AIController::WeaponSelected)
        .field("AttackRate", &AIController::AttackRate)
        .field("TargetTag", &AIController::TargetTag)
        .field("CenterOfBattle", &AIController::CenterOfBattle)
        .field("Gunfirfalg", &AIController::Gunfirfalg)
        .field("timefalg", &AIController::timefalg)
        .method("turnPosition", &AIController::turnPosition)
        .method("TargetBehaviorCal", &AIController::TargetBehaviorCal);
}

}  // namespace game
