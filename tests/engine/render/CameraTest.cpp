/*
 * Checks the camera's projections against geometry worked out by hand, against their own inverses
 * and against products of the camera's matrices. The fixture puts one tagged camera into an
 * engine; tests then turn it, change its fields or add rivals before asking again. Two tests
 * settle which camera Camera::main() picks among several. A parameterised suite compares a camera
 * that has already projected with a twin that has not, to show that kept matrices follow their
 * inputs.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

// A camera at (0, 10, -20) turned 30 degrees right, on an 800 x 480 screen.
class CameraTest : public testing::Test {
  protected:
    CameraTest() {
        Log::setPrinting(false);
        engine.setScreenSize(800, 480);
        GameObject* o = engine.world().create("Main Camera");
        o->setTag("MainCamera");
        o->transform().setPosition(Vec3(0, 10, -20));
        // The turn makes forward about (0.5, 0, 0.87), so code that mixes up world axes and camera
        // axes cannot pass by luck.
        o->transform().setEulerAngles(Vec3(0, 30, 0));
        camera = o->AddComponent<Camera>();
    }
    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PointOnTheViewAxisProjectsToTheScreenCentre) {
    Vec3 ahead = camera->transform().position() + camera->transform().forward() * 50.0f;
    Vec3 screen = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, 400, 1e-2f);
    EXPECT_NEAR(screen.y, 240, 1e-2f);
    // The z of a screen point is the distance along the view axis in world units, not a 0..1 depth
    // value.
    EXPECT_NEAR(screen.z, 50, 1e-3f);
}

TEST_F(CameraTest, ViewportPointsAreTheMatrixProductsToTheLastBit) {
    // Turning about all three axes leaves few zeros in the matrices, so a shortcut that rounds
    // differently shows up.
    camera->transform().setEulerAngles(Vec3(12.5f, 33.3f, -4.1f));
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The last point is the camera's own position, where the perspective w is about zero and
        // the guard below matters.
        for (Vec3 world : {Vec3(1.1f, 2.2f, 3.3f), Vec3(-417.3f, 0.01f, 95.7f),
                           Vec3(3e4f, -2e3f, 7.77f), Vec3(0, 10, -20)}) {
            Vec4 view = camera->viewMatrix() * Vec4(world, 1);
            Vec4 clip = camera->projectionMatrix() * view;
            // Keeps the division finite. A tiny negative w also becomes +1e-7, and the camera has
            // to do the same to match.
            float w = std::abs(clip.w) < 1e-7f ? 1e-7f : clip.w;
            // Maps x and y from -1..1 to 0..1, while z stays the undivided view depth.
            Vec3 expected(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z);
            Vec3 got = camera->WorldToViewportPoint(world);
            // Compares the bytes, since == would accept -0 for 0.
            EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
                << "orthographic " << orthographic << " at " << world.x << " " << world.y << " "
                << world.z;
        }
    }
}

TEST_F(CameraTest, ScreenAxesFollowTheCamerasRightAndUp) {
    Vec3 base = camera->transform().position() + camera->transform().forward() * 10.0f;
    Vec3 right = camera->WorldToScreenPoint(base + camera->transform().right());
    Vec3 up = camera->WorldToScreenPoint(base + camera->transform().up());
    EXPECT_GT(right.x, 400);
    EXPECT_NEAR(right.y, 240, 1e-2f);
    EXPECT_GT(up.y, 240);  // origin bottom-left: up is larger y
    EXPECT_NEAR(up.x, 400, 1e-2f);
    // The top edge of the view lies at half the vertical field of view.
    Vec3 top = base + camera->transform().up() * (10.0f * std::tan(30 * math::kDeg2Rad));
    // At depth 10 the edge lies 10 * tan(30) = 5.77 units above the axis, which fits a vertical
    // field of view of 60 degrees.
    EXPECT_NEAR(camera->WorldToScreenPoint(top).y, 480, 0.05f);
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    Vec3 behind = camera->transform().position() - camera->transform().forward() * 5.0f;
    // The depth keeps its sign, which is how a caller can tell a point behind the camera from one
    // ahead.
    EXPECT_NEAR(camera->WorldToScreenPoint(behind).z, -5, 1e-3f);
}

TEST_F(CameraTest, ScreenPointRayLeadsBackToTheSameScreenPoint) {
    // The centre, two opposite corners and two uneven points inside the screen.
    for (Vec2 pixel : {Vec2(400, 240), Vec2(0, 0), Vec2(800, 480), Vec2(123, 456), Vec2(700, 20)}) {
        Ray ray = camera->ScreenPointToRay(Vec3(pixel, 0));
        EXPECT_NEAR(math::length(ray.direction), 1, 1e-5f);
        // Every point along the ray must fall on the pixel it came from, near or far.
        for (float distance : {1.0f, 35.0f, 600.0f}) {
            Vec3 screen = camera->WorldToScreenPoint(ray.GetPoint(distance));
            EXPECT_NEAR(screen.x, pixel.x, 0.02f) << pixel.x << "," << pixel.y;
            EXPECT_NEAR(screen.y, pixel.y, 0.02f) << pixel.x << "," << pixel.y;
        }
        // The ray starts on the near plane.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
    }
}

TEST_F(CameraTest, ScreenToWorldPointInvertsWorldToScreenPoint) {
    for (Vec3 world : {Vec3(3, 4, 30), Vec3(-20, 0, 5), Vec3(100, 50, 200)}) {
        // The z from the first call is the depth the second one needs; x and y alone would give a
        // ray and not a point.
        Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-2f);
        EXPECT_NEAR(back.y, world.y, 1e-2f);
        EXPECT_NEAR(back.z, world.z, 1e-2f);
    }
}

TEST_F(CameraTest, OrthographicViewKeepsSizeWithDistance) {
    camera->orthographic = true;
    // Half the height of the view in world units, so 10 units up reaches the top edge, 480, at
    // either distance.
    camera->orthographicSize = 10;
    Vec3 forward = camera->transform().forward(), up = camera->transform().up();
    Vec3 origin = camera->transform().position();
    for (float distance : {5.0f, 500.0f})
        EXPECT_NEAR(camera->WorldToScreenPoint(origin + forward * distance + up * 10.0f).y, 480,
                    0.05f);
    // Even a ray from the corner runs parallel to the view axis, where a perspective ray would
    // slant outward.
    Ray ray = camera->ScreenPointToRay(Vec3(0, 0, 0));
    EXPECT_NEAR(glm::dot(ray.direction, forward), 1, 1e-5f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraOnAnActiveTaggedObject) {
    EXPECT_EQ(Camera::main(), camera);
    // Disabling the component is enough to drop it, though its object is still active and tagged.
    camera->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* second = engine.world().create("Second");
    second->setTag("MainCamera");
    Camera* other = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other);
    // An enabled camera on an inactive object does not count, so the choice falls back to the
    // first one.
    second->SetActive(false);
    camera->setEnabled(true);
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject().setTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOfTheFirstTaggedObject) {
    GameObject* rig = engine.world().create("Rig");
    rig->setTag("MainCamera");
    // Puts another kind of component ahead of the cameras, which the search has to pass over.
    rig->AddComponent<ParticleSystem>();
    Camera* off = rig->AddComponent<Camera>();
    Camera* on = rig->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);  // the older tagged object comes first
    // With the older object inactive, the search moves on to the rig, where the camera added first
    // wins if it is enabled.
    camera->gameObject().SetActive(false);
    off->setEnabled(false);
    EXPECT_EQ(Camera::main(), on);
    off->setEnabled(true);
    EXPECT_EQ(Camera::main(), off);
    Destroy(off);
    // Gives Destroy() a frame to take effect before asking again.
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(Camera::main(), on);
}

TEST_F(CameraTest, ProjectionMatrixPutsTheNearAndFarPlanesAtTheDepthLimits) {
    Mat4 projection = camera->projectionMatrix(800.0f / 480.0f);
    // These points are in view space, where ahead is +z, as the last check of this test confirms.
    // After the division by w, depth runs from -1 at the near plane to 1 at the far plane.
    Vec4 nearPoint = projection * Vec4(0, 0, camera->nearClipPlane, 1);
    Vec4 farPoint = projection * Vec4(0, 0, camera->farClipPlane, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1, 1e-4f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1, 1e-4f);
    Vec4 ahead = camera->viewMatrix() *
                 Vec4(camera->transform().position() + camera->transform().forward() * 3.0f, 1);
    EXPECT_NEAR(ahead.z, 3, 1e-4f);
}

// A camera keeps its matrices between projections; every input of them must make it build
// them again. Two like cameras: one has projected before the change, the other not.
struct CameraChange {
    // Becomes part of the test's name, so it must be unique in the suite and hold no spaces or
    // punctuation.
    const char* name;
    // Run once for each of the two cameras, so a change to the engine itself, such as the screen
    // size, is made twice and must bear repeating.
    void (*apply)(Engine& engine, Camera& camera);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CameraChange.
void PrintTo(const CameraChange& change, std::ostream* out) {
    *out << change.name;
}

class CameraKeptMatrices : public CameraTest, public testing::WithParamInterface<CameraChange> {
  protected:
    // The base constructor has already run, so there is a camera whose pose can be copied.
    CameraKeptMatrices() {
        GameObject* o = engine.world().create("Twin");
        o->transform().setPosition(camera->transform().position());
        o->transform().setEulerAngles(camera->transform().eulerAngles());
        twin = o->AddComponent<Camera>();
    }
    Camera* twin = nullptr;
};

TEST_P(CameraKeptMatrices, FollowEveryChangeOfTheirInputs) {
    const Vec3 world(7, 3, 40);
    // Makes the camera build its matrices before the change. The twin is left alone, so it builds
    // its own afterwards and supplies the expected values.
    camera->WorldToScreenPoint(world);
    const Mat4 view = camera->viewMatrix(), projection = camera->projectionMatrix();
    for (Camera* c : {camera, twin})
        GetParam().apply(engine, *c);
    // Proves that the change had an effect; otherwise stale matrices would equal the twin's and
    // the checks below would mean nothing.
    EXPECT_TRUE(camera->viewMatrix() != view || camera->projectionMatrix() != projection);
    EXPECT_EQ(camera->viewMatrix(), twin->viewMatrix());
    EXPECT_EQ(camera->projectionMatrix(), twin->projectionMatrix());
    EXPECT_EQ(camera->WorldToScreenPoint(world), twin->WorldToScreenPoint(world));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CameraKeptMatrices,
    testing::Values(
        CameraChange{"Moved", [](Engine&, Camera& c) { c.transform().Translate(Vec3(1, 0, 0)); }},
        CameraChange{"Turned", [](Engine&, Camera& c) { c.transform().Rotate(Vec3(0, 5, 0)); }},
        CameraChange{"ParentMoved",
                     [](Engine& e, Camera& c) {
                         GameObject* rig = e.world().create("Rig");
                         c.transform().SetParent(&rig->transform());
                         // Moved after the parenting, so the camera's world pose changes without a
                         // call on its own transform.
                         rig->transform().setPosition(Vec3(0, -2, 0));
                     }},
        CameraChange{"FieldOfView", [](Engine&, Camera& c) { c.fieldOfView = 40; }},
        CameraChange{"NearPlane", [](Engine&, Camera& c) { c.nearClipPlane = 5; }},
        CameraChange{"FarPlane", [](Engine&, Camera& c) { c.farClipPlane = 50; }},
        CameraChange{"Orthographic", [](Engine&, Camera& c) { c.orthographic = true; }},
        CameraChange{"ScreenSize", [](Engine& e, Camera&) { e.setScreenSize(640, 480); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
