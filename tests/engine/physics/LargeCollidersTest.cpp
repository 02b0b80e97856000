// Rays, line casts and the sweep of fast bodies meet very large and strongly scaled colliders
// exactly where their surface is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::ContactRecorder;
using testsupport::PhysicsTest;

struct LargeCase {
    const char* name;
    Collider* (*make)(GameObject&);  // adds the collider (and the object's scale)
    Vec3 position;                   // of the collider's object
    Vec3 origin;                     // of the ray
    Vec3 surface;                    // where the ray meets the collider
};

void PrintTo(const LargeCase& c, std::ostream* os) {
    *os << c.name;
}

Collider* seaBox(GameObject& o, const Vec3& scale) {
    auto* c = o.AddComponent<BoxCollider>();
    c->size = Vec3(6000, 2, 6000);
    c->center = Vec3(0, -1, 0);
    o.transform().setLocalScale(scale);
    return c;
}

class LargeColliders : public PhysicsTest, public ::testing::WithParamInterface<LargeCase> {
  protected:
    Collider* place() {
        const LargeCase& c = GetParam();
        GameObject* o = object("Large", c.position);
        return c.make(*o);
    }
};

TEST_P(LargeColliders, RayAndLineCastMeetTheSurface) {
    const LargeCase& c = GetParam();
    Collider* collider = place();
    Vec3 way = c.surface - c.origin;
    RaycastHit ray, line;
    ASSERT_TRUE(Physics::Raycast(c.origin, way, ray, 5000));
    ASSERT_TRUE(Physics::Linecast(c.origin, c.surface + way * 0.01f, line));
    for (const RaycastHit* hit : {&ray, &line}) {
        EXPECT_EQ(hit->collider, collider);
        EXPECT_NEAR(math::distance(hit->point, c.surface), 0, 1e-2f);
        EXPECT_NEAR(hit->distance, math::length(way), 1e-2f);
        EXPECT_LT(glm::dot(hit->normal, way), 0);
    }
}

TEST_P(LargeColliders, FastBodyStopsAtTheSurfaceAndReportsItThere) {
    const LargeCase& c = GetParam();
    Collider* collider = place();
    Rigidbody* shot = ball("Shot", c.origin, 0.25f);
    shot->useGravity = false;
    shot->setVelocity(math::normalized(c.surface - c.origin) * 2400.0f);
    auto* log = shot->gameObject().AddComponent<ContactRecorder>();
    for (int i = 0; i < 30 && log->contacts.empty(); ++i)
        steps(1);
    ASSERT_EQ(log->contacts.size(), 1u);
    EXPECT_EQ(log->contacts[0].collider.get(), collider);
    EXPECT_NEAR(math::distance(log->contacts[0].point, c.surface), 0, 1e-2f);
    EXPECT_NEAR(math::distance(shot->transform().position(), c.surface), 0, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LargeColliders,
    ::testing::Values(
        // The sea of the shipped maps, as a box in world units and as a box scaled like its
        // 10-unit render plane; the ray comes from the gunship's start, 1000 units ahead.
        LargeCase{"SeaInWorldUnits", [](GameObject& o) { return seaBox(o, Vec3(1)); }, Vec3(0),
                  Vec3(0, 70, -250), Vec3(0, 0, 750)},
        LargeCase{"SeaScaledLikeItsMesh",
                  [](GameObject& o) { return seaBox(o, Vec3(600, 1, 600)); }, Vec3(0),
                  Vec3(0, 70, -250), Vec3(0, 0, 750)},
        LargeCase{"SphereScaledAHundredThousand",
                  [](GameObject& o) -> Collider* {
                      o.transform().setLocalScale(Vec3(100000));
                      return o.AddComponent<SphereCollider>();  // radius 0.5
                  },
                  Vec3(0, -50000, 0), Vec3(0, 70, 0), Vec3(0, 0, 0)},
        LargeCase{"CapsuleSideScaledFiftyThousand",
                  [](GameObject& o) -> Collider* {
                      auto* c = o.AddComponent<CapsuleCollider>();
                      c->radius = 1;
                      c->height = 4;
                      c->direction = 0;
                      o.transform().setLocalScale(Vec3(50000));
                      return c;
                  },
                  Vec3(0, -50000, 0), Vec3(1000, 70, 0), Vec3(1000, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
