/*
 * Sends named contacts to the gunship and checks what the collision handler does to the shared
 * health value and to the displays fed from it: percentage text, bar, slider, flash textures and
 * smoke. Most tests go through hitBy, which delivers a contact from an object of the given name,
 * then compare the outcome with figures worked out from a full health of 1000. Health is static,
 * so loops set it again before each contact. The gunship's start must have run before the first
 * contact; the screen scaling tests delay that start on purpose, because they add an object that
 * has to exist by then.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/Indicator.h"
#include "game/frontend/GuiScale.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/DamageFixture.h"

namespace {

using game::GlobalGameState;

class GunshipDamageTest : public testsupport::DamageFixture {
  protected:
    // Runs the first step here, so the gunship has started by the time a test body begins.
    GunshipDamageTest() { steps(1); }
    // A texture counts as lit while its alpha is above zero. No hit clears the earlier ones, so a
    // test that hits repeatedly must zero the alphas itself.
    int litFlashes() const {
        int n = 0;
        for (const auto& t : flash->hittedGUI)
            n += t->color.a > 0 ? 1 : 0;
        return n;
    }
};

// One hit takes 15: 1000 becomes 985. The text drops the half of 98.5 and reads 98%, while the bar
// keeps the exact share of 0.985.
TEST_F(GunshipDamageTest, EnemyBulletCosts15AndRefreshesEveryDisplay) {
    for (const char* name : {"bullet_enemy(Clone)", "bullet_enemy air(Clone)"}) {
        SCOPED_TRACE(name);
        GlobalGameState::myhealth = 1000;
        slider->value = 1000;
        // Alphas left from the first name's hit would otherwise be counted for the second.
        for (const auto& t : flash->hittedGUI)
            t->color.a = 0;
        engine::Log::clear();
        hitBy(name);
        EXPECT_EQ(GlobalGameState::myhealth, 985);
        EXPECT_EQ(healthText->text, "98%");
        EXPECT_FLOAT_EQ(barShare(), 0.985f);
        EXPECT_EQ(slider->value, 985);
        EXPECT_TRUE(engine::Log::contains("985"));
        EXPECT_GE(litFlashes(), 1);
        EXPECT_LE(litFlashes(), 2);
    }
}

// A rocket takes 20, so 1000 becomes 980. Unlike a bullet it does not write the slider, which
// still shows 1000 afterwards, and it lights all five flash textures instead of one or two.
TEST_F(GunshipDamageTest, EnemyRocketCosts20AndLeavesTheSlider) {
    hitBy("bullet_rocket enemy(Clone)");
    EXPECT_EQ(GlobalGameState::myhealth, 980);
    EXPECT_EQ(healthText->text, "98%");
    EXPECT_FLOAT_EQ(barShare(), 0.98f);
    EXPECT_EQ(slider->value, 1000);
    EXPECT_EQ(litFlashes(), 5);
}

// Names have to match in full: "bullet_enemy" without the "(Clone)" ending costs nothing. The
// displays are still rewritten from the current health, which the stale text and the bar width of
// 1 bring out.
TEST_F(GunshipDamageTest, OtherContactsCostNothingButRefreshTheDisplays) {
    for (const char* name : {"Terrain", "Destroyer", "bullet_enemy", "bullet_normal(Clone)"}) {
        SCOPED_TRACE(name);
        // 300 is under a third of full health, so even a harmless contact has to switch the smoke
        // on.
        GlobalGameState::myhealth = 300;
        healthText->text = "stale";
        healthFill->pixelInset.width = 1;
        smoke->enableEmission = false;
        hitBy(name);
        EXPECT_EQ(GlobalGameState::myhealth, 300);
        EXPECT_EQ(healthText->text, "30%");
        EXPECT_FLOAT_EQ(barShare(), 0.3f);
        EXPECT_TRUE(smoke->enableEmission);
        EXPECT_EQ(litFlashes(), 0);
    }
}

// 64 hits of 15 take 960 and leave 40, the last bullet count before health would drop under one
// hit's cost by less than three hits. Play goes on: time runs at normal speed, the offer stays
// hidden and the pause button stays visible.
TEST_F(GunshipDamageTest, SixtyFourBulletsLeave40AndNoOffer) {
    hitBy("bullet_enemy(Clone)", 64);
    EXPECT_EQ(GlobalGameState::myhealth, 40);
    EXPECT_EQ(healthText->text, "4%");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(gunship->SaveMe->activeSelf());
    EXPECT_TRUE(gunship->pausebutton->activeSelf());
}

// The thresholds lie at 1000 / 3 = 333.3 and 1000 / 6 = 166.7, so the cases sit on either side:
// 334 gives no smoke, 333 and 167 give a limit of 40, 166 gives 100. The 1000 in the first two
// rows is the test's own preset, left untouched.
TEST_F(GunshipDamageTest, SmokeStartsBelowAThirdAndThickensBelowASixth) {
    const struct {
        float health;
        bool emitting;
        int limit;
    } cases[] = {{1000, false, 1000}, {334, false, 1000}, {333, true, 40},
                 {167, true, 40},     {166, true, 100},   {40, true, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        // The handler does not switch smoke off again, so each case has to start from a clean
        // emitter.
        smoke->enableEmission = false;
        smoke->maxParticles = 1000;
        GlobalGameState::myhealth = c.health;
        hitBy("Terrain");
        EXPECT_EQ(smoke->enableEmission, c.emitting);
        EXPECT_EQ(smoke->maxParticles, c.limit);
    }
}

// Going from 100 to 900 leaves both the emission and the denser limit of 100 in place, as the
// handler has no step that undoes them.
TEST_F(GunshipDamageTest, SmokeStaysOnAfterHealthRises) {
    GlobalGameState::myhealth = 100;
    hitBy("Terrain");
    GlobalGameState::myhealth = 900;
    hitBy("Terrain");
    EXPECT_TRUE(smoke->enableEmission);
    EXPECT_EQ(smoke->maxParticles, 100);
}

// Pins the order inside the handler: health and slider come first, then the text, then the bar.
// With the text reference gone, the first two already show 985 and the bar keeps its full share.
TEST_F(GunshipDamageTest, MissingDisplayStopsTheHandlerAfterTheHealthChange) {
    gunship->healthPer = nullptr;
    engine::GameObject& bullet = object("bullet_enemy(Clone)");
    engine::Collision contact;
    contact.gameObject = &bullet;
    // Called directly so that the exception reaches the assertion.
    EXPECT_THROW(gunship->OnCollisionEnter(contact), engine::MissingReference);
    EXPECT_EQ(GlobalGameState::myhealth, 985);
    EXPECT_EQ(slider->value, 985);
    EXPECT_FLOAT_EQ(barShare(), 1);
}

// Goes through real colliders instead of hitBy. The bullet starts behind the gunship and flies
// along +z at 50 units a second; gravity is off so that it holds its height of 60.
TEST_F(GunshipDamageTest, PhysicsContactWithAnEnemyBulletHurts) {
    player->AddComponent<engine::BoxCollider>()->size = {4, 2, 6};
    engine::GameObject& bullet = object("bullet_enemy(Clone)");
    bullet.transform().setPosition({0, 60, -5});
    bullet.AddComponent<engine::SphereCollider>();
    auto* body = bullet.AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->setVelocity({0, 0, 50});
    steps(20);
    EXPECT_EQ(GlobalGameState::myhealth, 985);
}

TEST_F(GunshipDamageTest, MissionFailSequenceShowsTheFailurePanelAfterFiveSeconds) {
    game::Indicator* indicator = player->AddComponent<game::Indicator>();
    gunship->StartCoroutine(gunship->MissionFail());
    // 290 frames of 1/60 s make about 4.83 s, just short of the five seconds; the 20 frames
    // further down bring it to about 5.17 s.
    frames(60 * 4 + 50, 1.0f / 60);
    EXPECT_FALSE(gunship->levlfailed->activeSelf());
    EXPECT_TRUE(indicator->enabled());
    frames(20, 1.0f / 60);
    EXPECT_TRUE(gunship->levlfailed->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    for (const auto& hidden : {gunship->touchcontrrrl, gunship->subcontrolss, gunship->guibuttons,
                               gunship->touchablecontrol})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    EXPECT_TRUE(gunship->pausebutton->activeSelf());
    EXPECT_FALSE(indicator->enabled());
}

/// A screen size and the factor the screen scaler lays the 2560 x 1440 display out by.
struct ScaledScreen {
    const char* label;
    // The sizes used below are all 16:9, so width and height give the same factor: 1280 / 2560 and
    // 720 / 1440 are both 0.5.
    int width, height;
    float scale;
};

// Derives from DamageFixture directly, not from GunshipDamageTest, whose constructor would already
// have started the gunship and measured the bar before a scaler existed.
class GunshipHealthBarScaled : public testsupport::DamageFixture,
                               public ::testing::WithParamInterface<ScaledScreen> {};

// The screen scaler sits on a later object and starts after the gunship in the same frame: the
// bar's full width is the scaled one, not the width laid out for 2560 x 1440.
TEST_P(GunshipHealthBarScaled, FullWidthIsTakenAfterTheScreenScalerHasRun) {
    const ScaledScreen& screen = GetParam();
    engine.setScreenSize(screen.width, screen.height);
    engine::GameObject& gui = object("GUI");
    gui.AddComponent<game::GuiScale>();
    healthFill->gameObject().transform().SetParent(&gui.transform());
    steps(1);
    EXPECT_FLOAT_EQ(healthFill->pixelInset.width, kBarWidth * screen.scale);
    hitBy("bullet_enemy(Clone)");
    // The hit has to shrink the scaled width: at 1280 x 720 the bar goes from 0.5 to 0.4925 of
    // kBarWidth.
    EXPECT_FLOAT_EQ(healthFill->pixelInset.width, kBarWidth * screen.scale * 0.985f);
}

// The label becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, GunshipHealthBarScaled,
                         ::testing::Values(ScaledScreen{"At1280x720", 1280, 720, 0.5f},
                                           ScaledScreen{"At1920x1080", 1920, 1080, 0.75f},
                                           ScaledScreen{"At2560x1440", 2560, 1440, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
