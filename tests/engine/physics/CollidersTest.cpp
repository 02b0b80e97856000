/*
 * Builds small scenes and checks what each kind of collider does in the physics world: where rays
 * meet it, where bodies come to rest on it, which rigidbody it belongs to and which fields it
 * registers. Fields are set directly on the components, and steps() then runs fixed steps of 0.02
 * s, after which transforms, logs and queries are compared with values worked out by hand. A ray
 * already finds a newly added collider before the first step, whereas the tests run a step after
 * editing an existing collider or adding or disabling a body. The scene helpers come from the
 * shared PhysicsTest fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/registerRenderState.h"
#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::PhysicsTest;

class CollidersTest : public PhysicsTest {
  protected:
    /// Height of the first surface below (x, z) by a downward ray from high up.
    float groundAt(float x, float z) {
        RaycastHit hit;
        // The ray starts at y = 500, so a surface above that is not seen. A miss gives -1e9, far
        // below any height used here, so callers test for it with a loose bound such as -1e8.
        if (!Physics::Raycast(Vec3(x, 500, z), Vec3(0, -1, 0), hit))
            return -1e9f;
        return hit.point.y;
    }
};

TEST_F(CollidersTest, TerrainFollowsItsHeightsFromTheGridCorner) {
    // The object stands at the grid's lowest corner, not its centre: with a size of 100 the
    // terrain covers -50 to 50 on both axes.
    GameObject* ground = object("Terrain", Vec3(-50, 0, -50));
    auto* terrain = ground->AddComponent<TerrainCollider>();
    terrain->resolution = 33;
    terrain->size = Vec3(100, 20, 100);
    // The function gets x and z measured from the corner, and its result is a height in units. The
    // largest value, at (100, 100), is 10 + 5 = 15, which stays inside the size.y of 20.
    terrain->setHeightFunction([](float x, float z) { return 0.1f * x + 0.05f * z; });
    ASSERT_EQ(terrain->heights.size(), 33u * 33u);
    // The y of each Vec2 holds a world z. The first point lies exactly on the grid's corner, so
    // the border itself must be hit.
    for (Vec2 p : {Vec2(-50, -50), Vec2(0, 0), Vec2(25, -10), Vec2(49, 49)}) {
        float expected = 0.1f * (p.x + 50) + 0.05f * (p.y + 50);
        EXPECT_NEAR(groundAt(p.x, p.y), expected, 0.02f) << p.x << "," << p.y;
        // SampleHeight takes distances from the corner, hence the + 50, while the ray takes world
        // coordinates. World (0, 0) is (50, 50) here, giving 5 + 2.5 = 7.5 both ways.
        EXPECT_NEAR(terrain->SampleHeight(p.x + 50, p.y + 50), expected, 0.02f);
    }
    EXPECT_LT(groundAt(60, 0), -1e8f);  // off the grid

    Rigidbody* body = ball("Crate", Vec3(10, 30, 10));
    steps(200);
    // World (10, 10) is (60, 60) from the corner, so the surface there is at 6 + 3 = 9. The bounds
    // are wide because the ball can roll on the slope after landing.
    float expected = 0.1f * 60 + 0.05f * 60;
    EXPECT_GT(body->transform().position().y, expected);
    EXPECT_LT(body->transform().position().y, expected + 3);
}

TEST_F(CollidersTest, TerrainWithTheWrongSampleCountIsReported) {
    auto* terrain = object("Terrain")->AddComponent<TerrainCollider>();
    terrain->resolution = 4;
    // A resolution of 4 calls for 4 * 4 = 16 samples, so two must be reported, with the object's
    // name and the count found.
    terrain->heights = {0.5f, 0.5f};
    steps(1);
    EXPECT_TRUE(Log::contains("TerrainCollider on \"Terrain\": heights holds 2 samples"));
}

TEST_F(CollidersTest, StaticMeshIsHitByRaysAndBodies) {
    auto* mesh = object("Deck", Vec3(0, 1, 0))->AddComponent<MeshCollider>();
    mesh->vertices = {Vec3(-5, 0, -5), Vec3(5, 0, -5), Vec3(5, 0, 5), Vec3(-5, 0, 5)};
    // Both triangles are wound so that (b - a) x (c - a) points along +y, the side from which the
    // ray and the ball arrive.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    EXPECT_NEAR(groundAt(1, 2), 1, 1e-3f);
    Rigidbody* body = ball("Ball", Vec3(0, 4, 0));
    steps(150);
    // The deck is at y = 1 and the ball's radius is 0.5, so its centre rests at 1.5.
    EXPECT_NEAR(body->transform().position().y, 1.5f, 0.05f);
}

TEST_F(CollidersTest, BadMeshTrianglesAreLeftOutAndReported) {
    auto* mesh = object("Deck")->AddComponent<MeshCollider>();
    mesh->vertices = {Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)};
    // Wrong in two ways: the first triple names vertex 7 where only 0 to 2 exist, and the last two
    // indices do not make a triple.
    mesh->triangles = {0, 1, 7, 0, 2};
    steps(1);
    EXPECT_TRUE(Log::contains("MeshCollider on \"Deck\": triangles must be index triples"));
}

TEST_F(CollidersTest, MovingShapesRestOnTheGroundAtTheirSize) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas below capture nothing. Each adds
        // only the collider; the loop adds the body.
        void (*build)(GameObject&);
        float restingHeight;  // centre above a ground surface at y = 0
    } cases[] = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>()->size = Vec3(2, 3, 2); }, 1.5f},
        {"capsule upright",
         [](GameObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             // The height includes the round ends: half of 3 puts the centre at 1.5. If the ends
             // were added on top it would rest at 2.
             c->height = 3;
         },
         1.5f},
        {"capsule lying along z",
         [](GameObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             c->height = 3;
             // Direction 2 lays the long axis along z, so only the radius of 0.5 is left beneath
             // the centre.
             c->direction = 2;
         },
         0.5f},
        {"convex mesh",
         [](GameObject& o) {
             auto* m = o.AddComponent<MeshCollider>();
             m->convex = true;
             // The corners of a 2-unit cube, without triangles: a convex mesh needs just its
             // points.
             m->vertices = {Vec3(-1, -1, -1), Vec3(1, -1, -1), Vec3(1, -1, 1), Vec3(-1, -1, 1),
                            Vec3(-1, 1, -1),  Vec3(1, 1, -1),  Vec3(1, 1, 1),  Vec3(-1, 1, 1)};
         },
         1},
        {"scaled sphere",
         [](GameObject& o) {
             // The transform's scale multiplies the radius: 3 * 0.5 = 1.5.
             o.transform().setLocalScale(Vec3(3));
             o.AddComponent<SphereCollider>()->radius = 0.5f;
         },
         1.5f},
    };
    // Centred at -0.5 with a height of 1, so its top is at y = 0 and the resting heights can be
    // read directly.
    box("Ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    for (const Case& c : cases) {
        GameObject* o = object(c.label, Vec3(0, 5, 0));
        c.build(*o);
        auto* body = o->AddComponent<Rigidbody>();
        // Without this the upright capsule could tip over and rest at 0.5 instead of 1.5.
        body->freezeRotation = true;
        steps(150);
        EXPECT_NEAR(o->transform().position().y, c.restingHeight, 0.06f) << c.label;
        // The next shape drops at the same spot, so this one must be gone first, or the next would
        // land on it. The extra step lets the removal take effect.
        Destroy(o);
        steps(1);
    }
}

TEST_F(CollidersTest, ChildCollidersMoveWithTheirBody) {
    GameObject* ship = object("Ship", Vec3(0, 10, 0));
    auto* body = ship->AddComponent<Rigidbody>();
    body->useGravity = false;
    GameObject* hull = object("Destroyer");
    hull->transform().SetParent(&ship->transform());
    hull->transform().setLocalPosition(Vec3(0, 0, 5));
    auto* hullCollider = hull->AddComponent<BoxCollider>();
    // 50 steps of 0.02 s at 10 units/s carry the ship from x = 0 to x = 10. With gravity off it
    // stays at y = 10, and the hull's offset keeps it at z = 5.
    body->setVelocity(Vec3(10, 0, 0));
    steps(50);
    EXPECT_EQ(hullCollider->attachedRigidbody(), body);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(10, 20, 5), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider, hullCollider);
    // A ray hit names the collider's own object and gives the body separately, unlike a Collision,
    // whose gameObject is the body's object.
    EXPECT_EQ(hit.gameObject, hull);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hullCollider->bounds().center.x, 10, 0.05f);
    EXPECT_NEAR(hullCollider->bounds().center.z, 5, 0.05f);
}

TEST_F(CollidersTest, ColliderOwnershipFollowsBodiesComingAndGoing) {
    BoxCollider* crate = box("Crate", Vec3(0, 5, 0), Vec3(1, 1, 1));
    steps(1);
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);
    // A body added later takes over the collider already on its object, which until then was
    // static.
    auto* body = crate->gameObject().AddComponent<Rigidbody>();
    steps(10);
    EXPECT_EQ(crate->attachedRigidbody(), body);
    EXPECT_LT(crate->transform().position().y, 5);
    // Disabling the body hands the crate back as a static collider: it stops falling but can still
    // be hit.
    body->setEnabled(false);
    steps(1);
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);
    float y = crate->transform().position().y;
    steps(10);
    // Compared exactly, since a static crate must not move at all.
    EXPECT_EQ(crate->transform().position().y, y);
    EXPECT_TRUE(Physics::Raycast(Vec3(0, 20, 0), Vec3(0, -1, 0)));
}

TEST_F(CollidersTest, ChangedFieldsReshapeTheCollider) {
    BoxCollider* wall = box("Wall", Vec3(0), Vec3(1, 1, 1));
    EXPECT_FALSE(Physics::Raycast(Vec3(3, 10, 0), Vec3(0, -1, 0)));
    // At a width of 1 the wall ends at x = 0.5 and the ray at x = 3 misses; at 8 it reaches x = 4
    // and is hit.
    wall->size = Vec3(8, 1, 1);
    steps(1);
    EXPECT_TRUE(Physics::Raycast(Vec3(3, 10, 0), Vec3(0, -1, 0)));
    wall->transform().setPosition(Vec3(50, 0, 0));  // static colliders follow their transform
    steps(1);
    EXPECT_FALSE(Physics::Raycast(Vec3(3, 10, 0), Vec3(0, -1, 0)));
    wall->setEnabled(false);
    // No step is run in between: a query must respect the disabled state at once.
    EXPECT_FALSE(Physics::Raycast(Vec3(50, 10, 0), Vec3(0, -1, 0)));
}

TEST_F(CollidersTest, EveryComponentIsRegisteredWithItsFields) {
    registerRenderStateTypes();  // the camera, whose rays the queries serve
    struct Case {
        const char* type;
        std::vector<std::string> fields;
    } cases[] = {
        {"Rigidbody",
         {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "freezeRotation"}},
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
        {"TerrainCollider", {"isTrigger", "center", "resolution", "size", "heights"}},
        {"MeshCollider", {"isTrigger", "center", "vertices", "triangles", "convex"}},
        {"SpringJoint", {"anchor", "spring", "damper", "minDistance", "maxDistance"}},
        {"Camera",
         {"fieldOfView", "nearClipPlane", "farClipPlane", "orthographic", "orthographicSize",
          "depth", "backgroundColor"}},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::global().find(c.type);
        // ASSERT leaves the test here on an unknown type, because info is dereferenced below.
        ASSERT_NE(info, nullptr) << c.type;
        std::vector<std::string> names;
        for (const FieldInfo* f : info->allFields())
            names.push_back(f->name);
        // The order counts as well as the names: the shared isTrigger and center must come before
        // each collider's own fields.
        EXPECT_EQ(names, c.fields) << c.type;
        EXPECT_TRUE(info->create) << c.type;
    }
    GameObject* o = object("Built");
    // Creating by name returns a base pointer, hence the cast. The default radius is then read
    // through the registry instead of the member, which shows that the field entry reaches the
    // real object.
    auto* sphere = static_cast<SphereCollider*>(o->AddComponent("SphereCollider"));
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(TypeRegistry::global()
                  .find("SphereCollider")
                  ->findField("radius")
                  ->read(*sphere)
                  .asNumber(),
              0.5);
}

}  // namespace
}  // namespace engine
