/*
 * Checks which contacts are reported, to whom and with what content, when bodies fall on, fly into
 * or pass through colliders. Each test puts a ContactRecorder on the objects involved, runs steps
 * of 0.02 s and then looks at the recorded Collision entries. An entry describes the other party,
 * so the two sides of one hit hold mirrored data. The recorders and ignore settings are in place
 * before the first step, so the logs cover the whole run. Several tests expect an empty log and
 * also check that the body really travelled past the other collider.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::ContactRecorder;
using testsupport::PhysicsTest;

class ContactsTest : public PhysicsTest {};

TEST_F(ContactsTest, SphereDroppedOnBoxRaisesOneEnterOnEachSide) {
    BoxCollider* ground = box("Ground", Vec3(0), Vec3(10, 1, 10));
    auto* groundLog = ground->gameObject().AddComponent<ContactRecorder>();
    Rigidbody* body = ball("Ball", Vec3(0, 3, 0));
    auto* ballLog = body->gameObject().AddComponent<ContactRecorder>();
    // The ball stays in touch with the ground for many steps after landing, yet one entry is
    // expected: only the beginning of a contact counts.
    steps(150);  // falls, lands, comes to rest

    // ASSERT rather than EXPECT, because the entries are indexed below.
    ASSERT_EQ(ballLog->contacts.size(), 1u);
    ASSERT_EQ(groundLog->contacts.size(), 1u);
    const Collision& seenByBall = ballLog->contacts[0];
    EXPECT_EQ(seenByBall.collider.get(), ground);
    EXPECT_EQ(seenByBall.gameObject.get(), &ground->gameObject());
    // The ground has no Rigidbody, so the handle is empty.
    EXPECT_FALSE(seenByBall.rigidbody);
    EXPECT_NEAR(seenByBall.point.y, 0.5f, 0.05f);
    EXPECT_NEAR(seenByBall.normal.y, 1, 1e-3f);  // from the ground towards the ball
    // The velocity is the other side's minus one's own: the ground's 0 less the ball's downward
    // speed gives a positive y.
    EXPECT_GT(seenByBall.relativeVelocity.y, 1);

    const Collision& seenByGround = groundLog->contacts[0];
    EXPECT_EQ(seenByGround.collider.get(), body->GetComponent<SphereCollider>());
    EXPECT_EQ(seenByGround.gameObject.get(), &body->gameObject());
    EXPECT_EQ(seenByGround.rigidbody.get(), body);
    // The same contact seen from the ground: the normal is turned round, from the ball towards the
    // ground.
    EXPECT_NEAR(seenByGround.normal.y, -1, 1e-3f);
    // The ground's top is at 0.5 and the ball's radius is 0.5, so the centre rests at 1.
    EXPECT_NEAR(body->transform().position().y, 1, 0.05f);
}

TEST_F(ContactsTest, HitOnAChildHullNamesTheChildColliderAndTheParentShip) {
    GameObject* ship = object("Ship", Vec3(0, 0, 0));
    auto* body = ship->AddComponent<Rigidbody>();
    // Kinematic, so the ship neither falls nor gives way when the shell lands.
    body->isKinematic = true;
    auto* shipLog = ship->AddComponent<ContactRecorder>();
    GameObject* hull = object("PatrolBoat");
    hull->transform().SetParent(&ship->transform());
    hull->transform().setLocalPosition(Vec3(0, 1, 0));
    auto* hullCollider = hull->AddComponent<BoxCollider>();
    // With its centre at y = 1 and a height of 2, the hull reaches from 0 to 2, and the shell of
    // radius 0.2 meets it when its centre is near 2.2.
    hullCollider->size = Vec3(4, 2, 10);
    auto* hullLog = hull->AddComponent<ContactRecorder>();

    Rigidbody* shell = ball("Shell", Vec3(0, 6, 0), 0.2f);
    auto* shellLog = shell->gameObject().AddComponent<ContactRecorder>();
    steps(60);

    ASSERT_EQ(shellLog->contacts.size(), 1u);
    EXPECT_EQ(shellLog->contacts[0].collider.get(), hullCollider);
    // The collider is the child's, but gameObject is the object that holds the body. Handlers that
    // look for components on gameObject therefore find the ship's, not the hull's.
    EXPECT_EQ(shellLog->contacts[0].gameObject.get(), ship);
    EXPECT_EQ(shellLog->contacts[0].rigidbody.get(), body);
    EXPECT_EQ(hullCollider->attachedRigidbody(), body);
    // The ship's body object and the hull's own object each hear once.
    ASSERT_EQ(shipLog->contacts.size(), 1u);
    ASSERT_EQ(hullLog->contacts.size(), 1u);
    EXPECT_EQ(shipLog->contacts[0].gameObject.get(), &shell->gameObject());
}

TEST_F(ContactsTest, CollidersIgnoringEachOtherNeverReport) {
    BoxCollider* ground = box("Ground", Vec3(0), Vec3(10, 1, 10));
    auto* groundLog = ground->gameObject().AddComponent<ContactRecorder>();
    Rigidbody* body = ball("Missile", Vec3(0, 2, 0));
    auto* missileLog = body->gameObject().AddComponent<ContactRecorder>();
    Physics::IgnoreCollision(body->GetComponent<SphereCollider>(), ground);
    // Asked with the arguments swapped, because a pair is ignored whichever collider comes first.
    EXPECT_TRUE(Physics::GetIgnoreCollision(ground, body->GetComponent<SphereCollider>()));
    steps(60);
    EXPECT_TRUE(missileLog->contacts.empty());
    EXPECT_TRUE(groundLog->contacts.empty());
    // Rules out an empty log caused by the ball never arriving: the ground's underside is at -0.5.
    EXPECT_LT(body->transform().position().y, -1);  // passed through

    Physics::IgnoreCollision(body->GetComponent<SphereCollider>(), ground, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ground, body->GetComponent<SphereCollider>()));
}

TEST_F(ContactsTest, FastProjectileAgainstAThinWallIsReportedNotTunnelled) {
    BoxCollider* wall = box("Wall", Vec3(0, 0, 50), Vec3(10, 10, 0.5f));
    auto* wallLog = wall->gameObject().AddComponent<ContactRecorder>();
    Rigidbody* shot = ball("Bullet", Vec3(0, 0, 0), 0.05f);
    shot->useGravity = false;
    // The wall fills only z 49.75 to 50.25. The shot's step ends would be 40 and 60, so looking
    // for overlap at step ends alone would never find it.
    shot->setVelocity(Vec3(0, 0, 1000));  // 20 units per step
    auto* shotLog = shot->gameObject().AddComponent<ContactRecorder>();
    steps(10);
    ASSERT_EQ(shotLog->contacts.size(), 1u);
    EXPECT_EQ(shotLog->contacts[0].collider.get(), wall);
    EXPECT_EQ(wallLog->contacts.size(), 1u);
    // Unhindered, ten steps would carry the shot to z = 200.
    EXPECT_LT(shot->transform().position().z, 50);
}

TEST_F(ContactsTest, FastProjectileMeetsSmallRoundAndBoxTargetsAndPassesNearOnesAtFullSpeed) {
    // Gun shots (48 units per step) at soldier-sized kinematic targets 120 units away; the
    // third shot passes 1.5 units beside its target.
    struct Case {
        const char* name;
        Collider* (*make)(GameObject&);
        // Sideways distance of the shot from the target's centre. A value above 0 also tells the
        // loop to expect a miss.
        float offset;
    };
    const Case cases[] = {
        {"capsule",
         [](GameObject& o) -> Collider* {
             auto* c = o.AddComponent<CapsuleCollider>();
             c->radius = 0.6f;
             c->height = 2;
             return c;
         },
         0},
        {"sphere",
         [](GameObject& o) -> Collider* {
             o.AddComponent<SphereCollider>()->radius = 0.6f;
             return o.GetComponent<SphereCollider>();
         },
         0},
        {"box near miss",
         [](GameObject& o) -> Collider* {
             // Half the box's width plus the shot's radius is 0.6 + 0.25 = 0.85, so at an offset
             // of 1.5 a gap of 0.65 remains.
             o.AddComponent<BoxCollider>()->size = Vec3(1.2f, 2, 1.2f);
             return o.GetComponent<BoxCollider>();
         },
         1.5f},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 50;  // each case in its own lane
        GameObject* target = object(std::string("Target ") + c.name, Vec3(x, 0, 120));
        Collider* collider = c.make(*target);
        target->AddComponent<Rigidbody>()->isKinematic = true;
        auto* targetLog = target->AddComponent<ContactRecorder>();
        // The shot flies 0.5 above the target's centre, still inside the sphere's radius of 0.6,
        // so the round targets are struck off centre.
        Rigidbody* shot = ball(std::string("Shot ") + c.name, Vec3(x + c.offset, 0.5f, 0), 0.25f);
        shot->useGravity = false;
        shot->mass = 0.2f;
        shot->setVelocity(Vec3(0, 0, 2400));
        auto* shotLog = shot->gameObject().AddComponent<ContactRecorder>();
        // The third step goes from z = 96 to 144, across the target at 120. Six steps make 6 * 48
        // = 288, which is why a miss must end beyond 280.
        steps(6);
        if (c.offset > 0) {
            EXPECT_TRUE(shotLog->contacts.empty());
            // A sweep that finds a target near the path but not on it must not slow the shot.
            EXPECT_NEAR(shot->velocity().z, 2400, 1);
            EXPECT_GT(shot->transform().position().z, 280);
        } else {
            ASSERT_EQ(shotLog->contacts.size(), 1u);
            EXPECT_EQ(shotLog->contacts[0].collider.get(), collider);
            EXPECT_EQ(targetLog->contacts.size(), 1u);
        }
        // A finished shot takes no part in the later cases.
        shot->gameObject().SetActive(false);
    }
}

TEST_F(ContactsTest, TriggersReportButDoNotStopBodies) {
    BoxCollider* zone = box("Zone", Vec3(0, 0, 0), Vec3(4, 1, 4));
    zone->isTrigger = true;
    auto* zoneLog = zone->gameObject().AddComponent<ContactRecorder>();
    Rigidbody* body = ball("Ball", Vec3(0, 2, 0));
    steps(60);
    // The recorder logs trigger entries in the same list as collisions.
    EXPECT_EQ(zoneLog->contacts.size(), 1u);
    EXPECT_LT(body->transform().position().y, -2);
}

TEST_F(ContactsTest, KinematicAgainstStaticDoesNotCount) {
    BoxCollider* ground = box("Ground", Vec3(0), Vec3(10, 1, 10));
    auto* groundLog = ground->gameObject().AddComponent<ContactRecorder>();
    // The ball's lowest point is at 0.8 - 0.5 = 0.3, below the ground's top at 0.5, so the two
    // overlap from the start. Even so nothing is reported, as neither side is moved by forces.
    Rigidbody* truck = ball("Truck", Vec3(0, 0.8f, 0));
    truck->isKinematic = true;
    steps(10);
    EXPECT_TRUE(groundLog->contacts.empty());
}

TEST_F(ContactsTest, HandlerThatDestroysOrDisablesDuringDispatchIsSafe) {
    struct Remover : Component {
        void OnCollisionEnter(const Collision& c) override {
            // Switches off the other collider while contacts are still being handed out, then
            // destroys the handler's own object. Other balls may have contacts waiting in the same
            // step that refer to either one.
            c.collider->gameObject().SetActive(false);
            Destroy(&gameObject());
        }
    };
    box("Ground", Vec3(0), Vec3(10, 1, 10));
    for (int i = 0; i < 5; ++i)
        ball("Ball" + std::to_string(i), Vec3(static_cast<float>(i) - 2, 2, 0))
            ->gameObject()
            .AddComponent<Remover>();
    steps(60);
    // Destroyed and switched-off balls both drop out of the count. One that merely fell on past
    // the missing ground would still be in it.
    EXPECT_EQ(engine.system<PhysicsWorld>()->bodyCount(), 0);
}

}  // namespace
}  // namespace engine
