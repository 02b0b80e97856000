#include "engine/render/ModelPose.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/ModelFile.h"
#include "tests/support/CaseName.h"

namespace {

// The tiny model's "spin" turns its rotor (one unit above the body) a quarter turn in a second.
engine::ModelData tiny() {
    engine::ModelData model;
    std::string error;
    EXPECT_TRUE(engine::ModelFile::load(std::string(RF_FIXTURE_DIR) + "/assets/models/tiny.glb",
                                        "tiny", model, error))
        << error;
    return model;
}

struct PoseCase {
    const char* label;
    const char* clip;  // played by the drawing object's Animation; null: nothing plays
    float seconds;     // into the clip
    float degrees;     // the rotor's turn about the engine's -y (glTF's +y, mirrored)
};

class ModelPoseTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(ModelPoseTest, TurnsTheAnimatedNodeAsTheClipPlays) {
    const PoseCase& c = GetParam();
    const engine::ModelData model = tiny();
    engine::Engine engine;
    engine::GameObject* object = engine.world().create("Unit");
    auto* player = object->AddComponent<engine::Animation>();
    player->clips = {{"spin", 4.0f, false}, {"wave", 1.0f, false}};
    if (c.clip) {
        ASSERT_TRUE(player->Play(c.clip));
        for (int i = 0; i < int(std::lround(c.seconds * 50)); ++i)
            engine.frame(0.02f);
    }
    const engine::ModelPose pose = engine::ModelPose::of(model, *object);
    const std::size_t rotor = std::size_t(model.findNode("Rotor"));
    const engine::Mat4 local = pose.local(model, rotor);
    const engine::Vec4 ahead = local * engine::Vec4(0, 0, 1, 1);
    const float a = glm::radians(c.degrees);
    EXPECT_NEAR(ahead.x, -std::sin(a), 1e-3f);
    EXPECT_NEAR(ahead.y, 1.0f, 1e-5f);  // the node keeps its place above the body
    EXPECT_NEAR(ahead.z, std::cos(a), 1e-3f);
    // A node the animation does not turn keeps its rest transform.
    EXPECT_EQ(pose.local(model, 0), model.nodes[0].local);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelPoseTest,
                         ::testing::Values(PoseCase{"nothing plays", nullptr, 0, 0},
                                           PoseCase{"at the start", "spin", 0, 0},
                                           PoseCase{"half way", "spin", 0.5f, 45},
                                           PoseCase{"a quarter in", "spin", 0.26f, 23.4f},
                                           PoseCase{"past its length it repeats", "spin", 1.5f, 45},
                                           PoseCase{"a clip the model has no animation for", "wave",
                                                    0.5f, 0}),
                         testsupport::CaseLabel());

}  // namespace
