/*
 * Checks rays, segments and sphere overlaps against three boxes standing in a row along +z, each
 * on its own layer. Since every box is 2 deep, its faces lie 1 before and 1 after its centre, and
 * the expected distances follow from that. The fixture runs no step after placing the boxes, so
 * the queries must find colliders that no step has processed yet.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Layers.h"
#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::PhysicsTest;

// Along +z: a "Near" box at z = 10 on layer Default, a "Far" box at z = 20 on "Terrain",
// a "Hidden" box at z = 5 on "Ignore Raycast"; each 2 units deep.
class QueriesTest : public PhysicsTest {
  protected:
    QueriesTest() {
        place("Near", 10, "Default");
        place("Far", 20, "Terrain");
        place("Hidden", 5, "Ignore Raycast");
    }
    void place(const std::string& name, float z, const char* layer) {
        BoxCollider* c = box(name, Vec3(0, 0, z), Vec3(2, 2, 2));
        // The layer decides which masks see the box. "Hidden" stands in front of the other two, so
        // a query that ignored its mask would report it first.
        c->gameObject().setLayer(Layers::NameToLayer(layer));
    }
};

TEST_F(QueriesTest, RaycastFindsTheFirstHitWithinReachAndMask) {
    struct Case {
        const char* label;
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        std::uint32_t mask;
        const char* expected;  // nullptr: no hit
        // Measured from the origin to the front face: "Near" at z = 10 gives 10 - 1 = 9, "Far"
        // gives 19 and "Hidden" 4. It stays 9 for a direction of length 7, so distances are in
        // world units and not in multiples of the direction.
        float distance;
    } cases[] = {
        {"first in line", Vec3(0), Vec3(0, 0, 1), 100, Layers::defaultRaycastMask(), "Near", 9},
        {"direction need not be unit", Vec3(0), Vec3(0, 0, 7), 100, Layers::defaultRaycastMask(),
         "Near", 9},
        {"too short", Vec3(0), Vec3(0, 0, 1), 8.5f, Layers::defaultRaycastMask(), nullptr, 0},
        {"mask skips the near one", Vec3(0), Vec3(0, 0, 1), 100, Layers::GetMask({"Terrain"}),
         "Far", 19},
        {"every layer sees the hidden one", Vec3(0), Vec3(0, 0, 1), 100, Layers::kAll, "Hidden", 4},
        {"pointing away", Vec3(0), Vec3(0, 0, -1), 100, Layers::kAll, nullptr, 0},
        {"starting inside skips that one", Vec3(0, 0, 10), Vec3(0, 0, 1), 100,
         Layers::defaultRaycastMask(), "Far", 9},
        {"side by side misses", Vec3(3, 0, 0), Vec3(0, 0, 1), 100, Layers::kAll, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.expected != nullptr) << c.label;
        // A miss ends the case here, because the fields of hit are only meaningful after a hit.
        if (!found)
            continue;
        EXPECT_EQ(hit.gameObject->name(), c.expected) << c.label;
        EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<BoxCollider>()) << c.label;
        EXPECT_EQ(hit.transform, &hit.gameObject->transform()) << c.label;
        EXPECT_EQ(hit.rigidbody, nullptr) << c.label;
        EXPECT_NEAR(hit.distance, c.distance, 0.05f) << c.label;
        // The distance counts from the case's own origin: starting inside "Near" at z = 10, a
        // distance of 9 gives z = 19, the front face of "Far".
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 0.05f) << c.label;
        // The rays that hit run along +z and meet a front face, whose outward normal points back
        // at the origin.
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f) << c.label;
    }
}

TEST_F(QueriesTest, LinecastTestsTheSegmentOnly) {
    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast(Vec3(0, 0, 0), Vec3(0, 0, 30), hit));
    EXPECT_EQ(hit.gameObject->name(), "Near");
    // The segment fits in the gap between the back of "Near" at 11 and the front of "Far" at 19. A
    // ray without an end would go on and hit "Far".
    EXPECT_FALSE(Physics::Linecast(Vec3(0, 0, 12), Vec3(0, 0, 18)));
    EXPECT_TRUE(Physics::Linecast(Vec3(0, 0, 30), Vec3(0, 0, 12), hit));
    EXPECT_EQ(hit.gameObject->name(), "Far");
    // Coming from z = 30 the segment meets the back face first, at 20 + 1.
    EXPECT_NEAR(hit.point.z, 21, 0.05f);
}

TEST_F(QueriesTest, RaycastAllListsEveryHitNearestFirst) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(Vec3(0), Vec3(0, 0, 1), 100, Layers::kAll);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "Hidden");
    EXPECT_EQ(hits[1].gameObject->name(), "Near");
    EXPECT_EQ(hits[2].gameObject->name(), "Far");
}

TEST_F(QueriesTest, OverlapSphereFindsEveryColliderItsVolumeTouches) {
    struct Case {
        const char* label;
        Vec3 centre;
        // From z = 7 the front face of "Near" at 9 is 2 away, so a radius of 2.1 touches it and
        // 1.9 does not. "Hidden" ends at 6, within reach of both.
        float radius;
        std::uint32_t mask;
        std::vector<std::string> expected;
    } cases[] = {
        {"around the near one", Vec3(0, 0, 10), 1, Layers::kAll, {"Near"}},
        {"touching its face from outside", Vec3(0, 0, 7), 2.1f, Layers::kAll, {"Hidden", "Near"}},
        {"just short of it", Vec3(0, 0, 7), 1.9f, Layers::kAll, {"Hidden"}},
        {"default mask skips the hidden one",
         Vec3(0, 0, 7),
         2.1f,
         Layers::defaultRaycastMask(),
         {"Near"}},
        {"big one takes all", Vec3(0, 0, 12), 20, Layers::kAll, {"Near", "Far", "Hidden"}},
        {"nothing around", Vec3(50, 0, 0), 5, Layers::kAll, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (Collider* collider : Physics::OverlapSphere(c.centre, c.radius, c.mask))
            names.push_back(collider->gameObject().name());
        // Both lists are sorted before comparing, so the test does not depend on the order in
        // which overlaps are returned. The copy is needed because the case is const.
        std::vector<std::string> expected = c.expected;
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.label;
    }
}

TEST_F(QueriesTest, QueriesSeeCollidersAddedSinceTheLastStepAndOfBodies) {
    Rigidbody* body = ball("Crate", Vec3(0, 0, 3), 0.5f);
    RaycastHit hit;
    // No step runs between creating the ball and this ray. The ball's surface is at 3 - 0.5 = 2.5,
    // ahead of the boxes.
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject, &body->gameObject());
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.distance, 2.5f, 0.05f);
    std::vector<Collider*> found = Physics::OverlapSphere(Vec3(0, 0, 3), 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], body->GetComponent<SphereCollider>());
}

// Apart from the one bad argument, these queries would find "Near": the rays point at it and the
// sphere's centre lies inside it. An empty result therefore comes from refusing a zero direction,
// a NaN or a negative distance.
TEST_F(QueriesTest, BadQueryInputFindsNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(NAN, 0, 0), Vec3(0, 0, 1), hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, -5));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0, 0, 10), NAN).empty());
}

}  // namespace
}  // namespace engine
