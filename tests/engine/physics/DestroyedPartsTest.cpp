#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::PhysicsTest;

// A body made of several child colliders loses parts (a wreck coming apart): what stays keeps
// its place in the body's shape, what went is met by nothing, in a query right away or later.
class DestroyedPartsTest : public PhysicsTest {
  protected:
    GameObject* part(GameObject& ship, const std::string& name, float z) {
        GameObject* o = object(name);
        o->transform().SetParent(&ship.transform());
        o->transform().setLocalPosition(Vec3(0, 0, z));
        o->AddComponent<BoxCollider>();
        return o;
    }
    Collider* hitBelow(float z) {
        RaycastHit hit;
        return Physics::Raycast(Vec3(0, 50, z), Vec3(0, -1, 0), hit) ? hit.collider : nullptr;
    }
};

TEST_F(DestroyedPartsTest, APartGoneIsMetByNothingAndTheRestStayInTheBody) {
    GameObject* ship = object("Ship", Vec3(0, 10, 0));
    auto* body = ship->AddComponent<Rigidbody>();
    body->useGravity = false;
    GameObject* bow = part(*ship, "Bow", 4);
    GameObject* mid = part(*ship, "Mid", 0);
    GameObject* stern = part(*ship, "Stern", -4);
    steps(2);
    Destroy(mid);
    steps(1);
    EXPECT_EQ(hitBelow(0), nullptr);  // a query straight after the destroy
    EXPECT_EQ(hitBelow(4), bow->GetComponent<Collider>());
    EXPECT_EQ(hitBelow(-4), stern->GetComponent<Collider>());
    Destroy(bow);
    engine.frame(0.001f);  // no step between the destroy and the query
    EXPECT_EQ(hitBelow(4), nullptr);
    EXPECT_EQ(hitBelow(-4), stern->GetComponent<Collider>());
    EXPECT_EQ(stern->GetComponent<Collider>()->attachedRigidbody(), body);
    auto* world = engine.system<PhysicsWorld>();
    EXPECT_EQ(world->colliderCount(), 1);
    EXPECT_EQ(world->bodyCount(), 1);
}

TEST_F(DestroyedPartsTest, ABodyLosingAPartStillLandsOnWhatIsLeft) {
    box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    GameObject* ship = object("Ship", Vec3(0, 3, 0));
    auto* body = ship->AddComponent<Rigidbody>();
    body->freezeRotation = true;
    GameObject* keel = part(*ship, "Keel", 0);
    keel->transform().setLocalPosition(Vec3(0, -2, 0));  // the lowest part
    part(*ship, "Deck", 0);
    steps(5);
    Destroy(keel);
    steps(150);
    EXPECT_NEAR(ship->transform().position().y, 0.5f, 0.06f);  // resting on the deck box
}

TEST_F(DestroyedPartsTest, ManyWholeBodiesDestroyedAtOnceLeaveTheOthers) {
    std::vector<GameObject*> ships;
    for (int i = 0; i < 40; ++i) {
        GameObject* ship = object("Ship", Vec3(static_cast<float>(i) * 10, 10, 0));
        ship->AddComponent<Rigidbody>()->useGravity = false;
        part(*ship, "Hull", 0);
        part(*ship, "Tower", 2);
        ships.push_back(ship);
    }
    steps(2);
    for (std::size_t i = 0; i < ships.size(); i += 2)
        Destroy(ships[i]);
    steps(1);
    auto* world = engine.system<PhysicsWorld>();
    EXPECT_EQ(world->bodyCount(), 20);
    EXPECT_EQ(world->colliderCount(), 40);
    for (std::size_t i = 0; i < ships.size(); ++i) {
        RaycastHit hit;
        const bool met =
            Physics::Raycast(Vec3(static_cast<float>(i) * 10, 50, 2), Vec3(0, -1, 0), hit);
        EXPECT_EQ(met, i % 2 == 1) << i;
    }
}

}  // namespace
}  // namespace engine
