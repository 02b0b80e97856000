/*
 * Checks what the player sees of ammunition and hits: two counter displays and the flash textures.
 * Both displays go through one templated check, which changes the static counters in
 * GlobalGameState and then asks for a refresh of one text at a time. The flash tests read the
 * textures' alpha, which a hit raises and passing game time lowers. Since the choice of flash
 * textures is random, those tests run over fixed seeds to stay repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/gui/ScreenText.h"
#include "engine/gui/ScreenTexture.h"
#include "game/player/HittedGUI.h"
#include "game/player/LeaveBullets.h"
#include "game/player/LeavesBullets2.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/StateFixture.h"

namespace {

using game::GlobalGameState;

/// The three counter texts of a display, whichever layout holds them.
struct CounterTexts {
    engine::ScreenText* gun;
    engine::ScreenText* missile;
    engine::ScreenText* guided;
};

// The display classes name their missile fields differently. The two helpers below map the same
// three texts onto either one, so the shared check needs no knowledge of the layout.
class CounterDisplayTest : public testsupport::StateFixture {
  protected:
    CounterTexts texts() {
        return {object("gun").AddComponent<engine::ScreenText>(),
                object("missile").AddComponent<engine::ScreenText>(),
                object("guided").AddComponent<engine::ScreenText>()};
    }
    game::LeaveBullets& leaveBullets(const CounterTexts& t) {
        auto& display = *object("GUI").AddComponent<game::LeaveBullets>();
        display.bulletText = t.gun;
        display.missileText = t.missile;
        display.guideMissileText = t.guided;
        return display;
    }
    game::LeavesBullets2& leavesBullets2(const CounterTexts& t) {
        auto& display = *object("GUI2").AddComponent<game::LeavesBullets2>();
        display.bulletText = t.gun;
        display.MediummissileText = t.missile;
        display.MediumguideMissileText = t.guided;
        return display;
    }

    // Both layouts behave alike: start texts, one text per selector, selector 4 changes nothing.
    template <class Display>
    void checkCounterDisplay(Display& display, const CounterTexts& t) {
        // Set before the first frame, in which the display takes its start texts from these
        // counters.
        GlobalGameState::c_bulletCount = 1500;
        GlobalGameState::c_missileCount = 500;
        GlobalGameState::c_guideMissileCount = 100;
        frames(1);
        EXPECT_EQ(t.gun->text, "1500");
        EXPECT_EQ(t.missile->text, "500");
        EXPECT_EQ(t.guided->text, "100");

        // All three counters change at once, yet a text may move only when its own selector is
        // passed. Distinct values show at once if a selector refreshes the wrong text.
        GlobalGameState::c_bulletCount = 1498;
        GlobalGameState::c_missileCount = 499;
        GlobalGameState::c_guideMissileCount = 0;
        // An unknown selector must leave the old texts standing, although the counters behind them
        // have moved on.
        display.SetBulletCount(4, 10);
        EXPECT_EQ(t.gun->text, "1500");
        EXPECT_EQ(t.missile->text, "500");
        EXPECT_EQ(t.guided->text, "100");
        // The text follows the class-wide counter; the count argument is not read.
        display.SetBulletCount(1, 77);
        // Selector 1 brings the gun text to 1498, not to the 77 passed in, and the missile text
        // still shows its start value.
        EXPECT_EQ(t.gun->text, "1498");
        EXPECT_EQ(t.missile->text, "500");
        display.SetBulletCount(2, 77);
        EXPECT_EQ(t.missile->text, "499");
        EXPECT_EQ(t.guided->text, "100");
        display.SetBulletCount(3, 77);
        // An empty stock is written as "0", not as a blank text.
        EXPECT_EQ(t.guided->text, "0");
    }
};

TEST_F(CounterDisplayTest, LeaveBulletsShowsTheLiveCounters) {
    const CounterTexts t = texts();
    checkCounterDisplay(leaveBullets(t), t);
}

TEST_F(CounterDisplayTest, LeavesBullets2ShowsTheSameCounters) {
    const CounterTexts t = texts();
    checkCounterDisplay(leavesBullets2(t), t);
}

class HitFlashTest : public testsupport::StateFixture {
  protected:
    // Six textures are one more than a bullet chooses from, so the last one shows whether the
    // choice stays within the first five. They start with alpha 0, meaning unlit, and with a grey
    // that a hit must not alter.
    HitFlashTest() {
        flash = object("Hit").AddComponent<game::HittedGUI>();
        for (int i = 0; i < 6; ++i) {
            textures.push_back(
                object("flash" + std::to_string(i)).AddComponent<engine::ScreenTexture>());
            textures.back()->color = {0.5f, 0.5f, 0.5f, 0};
            flash->hittedGUI.push_back(textures.back());
        }
    }
    int lit() const {
        int n = 0;
        for (const auto* t : textures)
            n += t->color.a > 0 ? 1 : 0;
        return n;
    }
    game::HittedGUI* flash = nullptr;
    std::vector<engine::ScreenTexture*> textures;
};

// Collects the number of lit textures over 40 seeds. The final comparison is exact, so one and two
// must each occur at least once and no other number may turn up.
TEST_F(HitFlashTest, BulletLightsOneOrTwoOfTheFirstFive) {
    std::set<int> counts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        // No frame runs between the hits, so nothing fades by itself and the alphas have to be
        // cleared by hand.
        for (auto* t : textures)
            t->color.a = 0;
        flash->HittedBullet();
        counts.insert(lit());
        EXPECT_EQ(textures[5]->color.a, 0) << "only the first five take part";
        for (auto* t : textures) {
            if (t->color.a > 0) {
                // A hit sets alpha to 0.5 and leaves red, green and blue as they were.
                EXPECT_EQ(t->color, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
            }
        }
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2}));
}

// Lights the sixth texture too, which a bullet leaves alone.
TEST_F(HitFlashTest, RocketLightsEveryTexture) {
    flash->HittedMissile();
    EXPECT_EQ(lit(), 6);
}

// Alpha falls by 0.2 per second from 0.5, which takes 2.5 s. In frames of 0.1 s that is 0.02 each:
// 0.48 after the first frame and about 0 after 25.
TEST_F(HitFlashTest, FlashFadesOutInTwoAndAHalfSecondsOfGameTime) {
    flash->HittedMissile();
    frames(1, 0.1f);  // the flash's own first frame
    const float first = textures[0]->color.a;
    EXPECT_NEAR(first, 0.5f - 0.2f * 0.1f, 1e-5f);
    frames(24, 0.1f);
    // The small allowance covers the rounding that adds up over 25 subtractions.
    EXPECT_LE(textures[0]->color.a, 1e-4f);
    frames(5, 0.1f);
    const float settled = textures[0]->color.a;
    // The last subtraction may land slightly below zero. What matters is that the value then stays
    // put instead of sinking further.
    EXPECT_LE(settled, 0);
    frames(5, 0.1f);
    EXPECT_EQ(textures[0]->color.a, settled);
}

TEST_F(HitFlashTest, FlashDoesNotFadeWhilePaused) {
    flash->HittedMissile();
    // With a time scale of 0, the 60 frames add no game time, so alpha must still be exactly 0.5.
    engine::Time::setTimeScale(0);
    frames(60, 0.1f);
    EXPECT_EQ(textures[3]->color.a, 0.5f);
}

TEST_F(HitFlashTest, AMissingTextureIsReportedAndPlayGoesOn) {
    // Leaves one entry where a bullet may pick among five, so some of the ten seeds choose an
    // entry that is not there.
    flash->hittedGUI.resize(1);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        // Sent as a message, not called directly: the test relies on the failure ending up in the
        // log without breaking out of the loop. The frame run at the end shows that the world
        // still updates.
        flash->gameObject().SendMessage("HittedBullet");
    }
    EXPECT_GE(engine::Log::count("hittedGUI entry"), 1);
    frames(1);
}

}  // namespace
