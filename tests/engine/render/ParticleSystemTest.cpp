/*
 * Drives one emitter through whole engine frames and checks how many particles live, where they
 * fly and what holds them back. The fixture builds the emitter with a rate of 60 per second and a
 * life of 100 seconds, long enough that nothing expires unless a test shortens it. Tests set its
 * fields first and then step the engine, because emission and ageing follow the frames, while Emit
 * and Clear change the count directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystemTest() {
        auto* object = engine.world().create("Smoke");
        smoke = object->AddComponent<ParticleSystem>();
        smoke->emissionRate = 60;
        smoke->startLifetime = 100;
    }
    void seconds(float s) {
        // Adding a half rounds to the nearest frame, as a float product can land just under a
        // whole number: 0.1 s gives int(6.5) = 6 frames.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            engine.frame(1.0f / 60.0f);
    }
    Engine engine;
    ParticleSystem* smoke;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToTheLimit) {
    smoke->maxParticles = 100;
    seconds(1);
    EXPECT_NEAR(smoke->particleCount(), 60, 1);
    seconds(2);
    // Three seconds at 60 per second would make 180, so the limit is what holds the count at 100.
    EXPECT_EQ(smoke->particleCount(), 100);
    smoke->maxParticles = 40;  // a lowered limit holds at once
    seconds(0.1f);
    EXPECT_EQ(smoke->particleCount(), 40);
}

TEST_F(ParticleSystemTest, EmissionSwitchStopsNewParticlesAndOldOnesExpire) {
    smoke->enableEmission = false;
    seconds(1);
    EXPECT_EQ(smoke->particleCount(), 0);
    smoke->enableEmission = true;
    smoke->startLifetime = 0.5f;
    seconds(1);
    int alive = smoke->particleCount();
    EXPECT_NEAR(alive, 30, 2);  // only the last half second lives
    smoke->Stop();
    seconds(1);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheForwardAxisInGameTime) {
    smoke->startSpeed = 10;
    smoke->coneAngle = 0;
    smoke->transform().setPosition({0, 5, 0});
    smoke->transform().setEulerAngles({0, 90, 0});  // forward is +x
    seconds(0.5f);
    ASSERT_GT(smoke->particleCount(), 0);
    const Particle& first = smoke->particles().front();
    // A particle born in the first frames has flown nearly 0.5 s * 10 = 5 units; 4 leaves room for
    // a late birth.
    EXPECT_GT(first.position.x, 4);
    EXPECT_NEAR(first.position.y, 5, 1e-3f);
    Time::setTimeScale(0);
    int count = smoke->particleCount();
    Vec3 at = smoke->particles().front().position;
    seconds(0.5f);
    EXPECT_EQ(smoke->particleCount(), count);
    EXPECT_EQ(smoke->particles().front().position, at);
}

TEST_F(ParticleSystemTest, EmitAndClearWorkWhileStopped) {
    smoke->Stop();
    smoke->maxParticles = 5;
    smoke->Emit(8);
    EXPECT_EQ(smoke->particleCount(), 5);
    smoke->Clear();
    EXPECT_EQ(smoke->particleCount(), 0);
}

TEST_F(ParticleSystemTest, KeepsNoParticlesWhileNothingDrawsTheScene) {
    engine.setSceneDrawn(false);
    seconds(1);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_TRUE(smoke->isPlaying());
    smoke->Emit(5);  // dropped with the next frame
    seconds(0.1f);
    EXPECT_EQ(smoke->particleCount(), 0);
    engine.setSceneDrawn(true);  // a window opens: emission goes on at its rate
    seconds(1);
    EXPECT_NEAR(smoke->particleCount(), 60, 1);
}

TEST_F(ParticleSystemTest, ABurstMakesNoParticleWhileNothingDrawsTheScene) {
    engine.setSceneDrawn(false);
    auto* flash = engine.world().create("Flash");
    auto* burst = flash->AddComponent<ParticleSystem>();
    burst->burst = 20;
    burst->Stop();
    burst->Play();
    // No frame runs in this test, so the zero counts must come from Play and Emit themselves, not
    // from a later frame dropping the particles.
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->particleCount(), 0);
    burst->Emit(5);
    EXPECT_EQ(burst->particleCount(), 0);
}

}  // namespace
