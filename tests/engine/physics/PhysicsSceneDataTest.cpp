/*
 * Loads a small scene from JSON text and checks that the values written there reach the running
 * simulation and the camera. The fixture registers the component types, installs physics and loads
 * the scene before each test body, so the tests look objects up by name and then cast rays at
 * their colliders or run frames.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/registerPhysics.h"
#include "engine/render/Camera.h"
#include "engine/render/registerRenderState.h"
#include "tests/support/DataTest.h"

namespace engine {
namespace {

// A ship with its hull as a child, a menu panel on a spring, a small terrain and a camera.
const char* const kScene = R"({"objects": [
  {"name": "Ship", "position": [0, 0, 0],
   "components": [{"type": "Rigidbody", "isKinematic": true, "mass": 50}],
   "children": [{"name": "PatrolBoat", "position": [0, 1, 0],
     "components": [{"type": "BoxCollider", "size": [4, 2, 10], "center": [0, 0.5, 0]}]}]},
  {"name": "MainMenu", "position": [2000, 0, 0],
   "components": [{"type": "Rigidbody", "useGravity": false},
                  {"type": "SpringJoint", "anchor": [2000, 0, 0], "spring": 50, "damper": 15}]},
  {"name": "Ground", "position": [-10, -5, -10],
   "components": [{"type": "TerrainCollider", "resolution": 2, "size": [20, 4, 20],
                   "heights": [0, 0, 1, 1]}]},
  {"name": "Main Camera", "tag": "MainCamera",
   "components": [{"type": "Camera", "fieldOfView": 45, "farClipPlane": 3000}]}
]})";

class PhysicsSceneDataTest : public testsupport::DataTest {
  protected:
    // A fatal assertion in SetUp makes gtest skip the test body, so the tests can use the loaded
    // objects without checking the load again.
    void SetUp() override {
        registerPhysicsTypes();
        registerRenderStateTypes();
        installPhysics(engine);
        writeScenes({{"Sea", kScene}});
        attach();
        ASSERT_EQ(load("Sea"), "");
    }
};

TEST_F(PhysicsSceneDataTest, SceneFieldsReachTheSimulation) {
    Rigidbody* ship = object("Ship")->GetComponent<Rigidbody>();
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->isKinematic);
    RaycastHit hit;
    // The collider sits on the child while the Rigidbody sits on its parent: the hit must name the
    // child as the object struck and the parent's body as the rigidbody.
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.gameObject, object("Ship/PatrolBoat"));
    EXPECT_EQ(hit.rigidbody, ship);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);  // 1 + 0.5 + half of 2

    // Terrain: rising from -5 at z = -10 to -1 at z = 10.
    ASSERT_TRUE(Physics::Raycast(Vec3(8, 10, 5), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.gameObject, object("Ground"));
    // z = 5 is 15 of 20 units along the terrain, so the height is 0.75 of 4 above -5, which is -2.
    // At x = 8 the ray also stays clear of the hull, which spans only -2 to 2.
    EXPECT_NEAR(hit.point.y, -5 + 4 * 0.75f, 1e-3f);

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->fieldOfView, 45);
    EXPECT_EQ(camera->farClipPlane, 3000);
}

TEST_F(PhysicsSceneDataTest, PanelSpringAnchorSetByAHandlerBringsItOnScreen) {
    GameObject* menu = object("MainMenu");
    // Until now the anchor equalled the parked position. Moving it to 0 leaves the spring to pull
    // the panel over 2000 units within 300 frames, six seconds.
    menu->GetComponent<SpringJoint>()->anchor = Vec3(0);
    for (int i = 0; i < 300; ++i)
        engine.frame(0.02f);
    EXPECT_NEAR(menu->transform().position().x, 0, 0.5f);
    EXPECT_EQ(menu->GetComponents<Rigidbody>().size(), 1u);  // the scene's own body is used
}

}  // namespace
}  // namespace engine
