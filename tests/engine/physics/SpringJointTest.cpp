#include "engine/physics/SpringJoint.h"

#include "tests/support/PhysicsTest.h"

namespace engine {
namespace {

using testsupport::PhysicsTest;

// A menu panel under a scaled UI root, parked at x = 2000 in the root's space.
class SpringJointTest : public PhysicsTest {
  protected:
    SpringJointTest() {
        root = object("UI Root");
        root->transform().setLocalScale(Vec3(0.01f));
        panel = object("Pause");
        panel->transform().SetParent(&root->transform(), false);
        panel->transform().setLocalPosition(Vec3(2000, 0, 0));
        joint = panel->AddComponent<SpringJoint>();
        joint->anchor = Vec3(2000, 0, 0);
        joint->spring = 100;
        joint->damper = 20;
    }
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    SpringJoint* joint = nullptr;
};

TEST_F(SpringJointTest, PanelSlidesToItsAnchorAndSettles) {
    Rigidbody* body = panel->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);  // added for the joint, gravity off
    EXPECT_FALSE(body->useGravity);
    steps(10);
    EXPECT_NEAR(panel->transform().localPosition().x, 2000, 1e-2f);

    joint->anchor = Vec3(0, 0, 0);  // bring it on screen
    steps(25);
    float halfway = panel->transform().localPosition().x;
    EXPECT_LT(halfway, 1500);
    steps(250);
    EXPECT_NEAR(panel->transform().localPosition().x, 0, 1);
    EXPECT_NEAR(panel->transform().localPosition().y, 0, 1e-3f);

    joint->anchor = Vec3(-2000, 0, 0);  // park it on the other side
    steps(300);
    EXPECT_NEAR(panel->transform().localPosition().x, -2000, 1);
}

TEST_F(SpringJointTest, StiffSpringStaysStable) {
    joint->spring = 1e6f;
    joint->damper = 0;
    joint->anchor = Vec3(0);
    for (int i = 0; i < 200; ++i) {
        steps(1);
        ASSERT_LE(std::abs(panel->transform().localPosition().x), 2000.5f) << "step " << i;
    }
    EXPECT_LT(std::abs(panel->transform().localPosition().x), 50);
}

TEST_F(SpringJointTest, SlackRangeLeavesTheBodyAlone) {
    joint->minDistance = 0;
    joint->maxDistance = 1000;  // in world units: the whole way to x = 0 is slack
    joint->anchor = Vec3(0);
    steps(50);
    EXPECT_NEAR(panel->transform().localPosition().x, 2000, 1e-2f);
}

// The front end freezes the game (time scale 0) for every menu: panels still slide then, on
// real frame time, with the same spring, and the body picks up where the panel stopped.
TEST_F(SpringJointTest, PanelStillSlidesWhileTheGameIsFrozen) {
    joint->anchor = Vec3(0);
    engine.clock().timeScale = 0;
    steps(25);
    EXPECT_LT(panel->transform().localPosition().x, 1500);
    steps(300);
    EXPECT_NEAR(panel->transform().localPosition().x, 0, 1);
    engine.clock().timeScale = 1;
    steps(50);
    EXPECT_NEAR(panel->transform().localPosition().x, 0, 1);
}

TEST_F(SpringJointTest, AnchorXIsABindableMethod) {
    panel->SendMessage("SetAnchorX", 0.0f);
    EXPECT_EQ(joint->anchor, Vec3(0));
}

}  // namespace
}  // namespace engine
