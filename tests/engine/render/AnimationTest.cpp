/*
 * Plays clips by name on an Animation component and moves time on by running whole engine frames,
 * to check that clips stop, loop or are refused as their settings say.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"

using namespace engine;

namespace {

class AnimationTest : public ::testing::Test {
  protected:
    AnimationTest() {
        Log::setPrinting(false);
        Log::clear();
        auto* object = engine.world().create("Soldier");
        walk = object->AddComponent<Animation>();
        // Name, length in seconds, and whether the clip loops.
        walk->clips = {{"walk", 1.0f, true}, {"die", 0.5f, false}};
        walk->clip = "walk";
    }
    ~AnimationTest() override { Log::setPrinting(true); }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 0.6 s gives 36 frames.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            engine.frame(1.0f / 60.0f);
    }
    Engine engine;
    Animation* walk;
};

TEST_F(AnimationTest, PlayByNameRunsOnceOrLoops) {
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_TRUE(walk->Play("die"));
    EXPECT_TRUE(walk->IsPlaying("die"));
    EXPECT_FALSE(walk->IsPlaying("walk"));
    // Longer than the 0.5 s of "die", which does not loop.
    seconds(0.6f);
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_TRUE(walk->Play());  // the default clip loops
    seconds(2.5f);
    EXPECT_TRUE(walk->IsPlaying("walk"));
    // After 2.5 s in a 1 s clip, the time must have wrapped to stay below the length.
    EXPECT_LT(walk->time(), 1.0f);
}

TEST_F(AnimationTest, UnknownClipIsLoggedAndChangesNothing) {
    walk->Play("walk");
    EXPECT_FALSE(walk->Play("fly"));
    EXPECT_TRUE(Log::contains("Animation \"fly\" not found on \"Soldier\""));
    EXPECT_TRUE(walk->IsPlaying("walk"));
}

}  // namespace
