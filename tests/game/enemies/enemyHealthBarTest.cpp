/*
 * Places a unit with a health bar in front of a camera and checks whether the bar is drawn and how
 * wide its fill is. The background and fill pictures are shared static state, which the
 * constructor sets and the helpers use to find the drawings of the last frame. A bar appears only
 * from the fourth frame on, so tests that expect one run at least four.
 */
#include "game/enemies/enemyHealthBar.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/gui/GuiSystem.h"
#include "engine/gui/registerGui.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/state/GlobalGameState.h"
#include "tests/support/StateFixture.h"

namespace {

using game::enemyHealthBar;
using game::GlobalGameState;

/// A camera at the origin looking along +z on a 1280 x 720 screen and one unit with a bar.
class EnemyHealthBarTest : public testsupport::StateFixture {
  protected:
    EnemyHealthBarTest() {
        engine::installPhysics(engine);
        engine::installGui(engine);
        GlobalGameState::healthbarBG = engine::Assets::texture("bar-bg");
        GlobalGameState::healthbarHat = engine::Assets::texture("bar-fill");
        freshScene();
    }

    /// Clears the world and puts the main camera back.
    void freshScene() {
        // Clearing also removes the unit of the case before, so fill() can only find the current
        // one; call this before unitAt().
        engine.world().clearAll();
        engine::GameObject& cam = object("Main Camera");
        cam.setTag("MainCamera");
        cam.AddComponent<engine::Camera>();
    }

    enemyHealthBar& unitAt(const engine::Vec3& position) {
        engine::GameObject& unit = object("Truck");
        unit.transform().setPosition(position);
        return *unit.AddComponent<enemyHealthBar>();
    }

    /// The rectangle of the last frame's drawing of a picture, if any.
    static std::optional<engine::Rect> drawn(const engine::Texture& picture) {
        // Returns the first match. An empty result means the picture was not drawn, so tests
        // assert on it before they dereference it.
        for (const engine::DrawCommand& c : engine::GuiSystem::current()->commands()) {
            if (c.texture == picture)
                return c.rect;
        }
        return std::nullopt;
    }
    static std::optional<engine::Rect> fill() { return drawn(GlobalGameState::healthbarHat); }
};

TEST_F(EnemyHealthBarTest, DrawnOverAUnitAtTheScreenCentre) {
    unitAt({0, 0, 50});
    frames(4);
    const auto background = drawn(GlobalGameState::healthbarBG);
    ASSERT_TRUE(background);
    // The bar is 30 wide and centred on the screen: 640 - 15 = 625. At full health the fill covers
    // the whole background.
    EXPECT_EQ(*background, (engine::Rect{625, 359, 30, 3}));
    ASSERT_TRUE(fill());
    EXPECT_EQ(*fill(), (engine::Rect{625, 359, 30, 3}));
}

TEST_F(EnemyHealthBarTest, HiddenWhereTheUnitCannotBeSeenClearly) {
    const struct {
        const char* what;
        engine::Vec3 position;
        bool obstacle;
    } cases[] = {
        {"beyond 400 units", {0, 0, 401}, false},        {"behind the camera", {0, 0, -50}, false},
        {"less than 0.8 in front", {0, 0, 0.5f}, false}, {"behind an obstacle", {0, 0, 50}, true},
        {"outside the central box", {20, 0, 50}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshScene();
        if (c.obstacle) {
            engine::GameObject& wall = object("Wall");
            // Halfway between the camera at the origin and the unit at z = 50, so it blocks the
            // line of sight.
            wall.transform().setPosition({0, 0, 25});
            wall.AddComponent<engine::BoxCollider>()->size = {10, 10, 1};
        }
        unitAt(c.position);
        // Two frames more than a visible bar needs, so a missing fill is not just the start delay.
        frames(6);
        EXPECT_FALSE(fill());
    }
}

TEST_F(EnemyHealthBarTest, ShownUpTo400Units) {
    unitAt({0, 0, 399});
    frames(4);
    EXPECT_TRUE(fill());
}

TEST_F(EnemyHealthBarTest, FirstThreeFramesDrawNothing) {
    unitAt({0, 0, 50});
    frames(3);
    EXPECT_FALSE(fill());
    frames(1);
    EXPECT_TRUE(fill());
}

TEST_F(EnemyHealthBarTest, PausedGameDrawsNothing) {
    unitAt({0, 0, 50});
    frames(4);
    // Proves the bar was visible, so its absence afterwards comes from the time scale of 0.
    ASSERT_TRUE(fill());
    engine::Time::setTimeScale(0);
    frames(1);
    EXPECT_FALSE(fill());
}

// The fill is 30 x health / maximum: 50 / 100 gives 15 and 150 / 200 gives 22.5. Negative health
// is held at 0, and the fill is then still drawn, with width 0.
TEST_F(EnemyHealthBarTest, FillFollowsTheHealthPassedIn) {
    const struct {
        std::optional<float> maximum;
        float health;
        float width;
    } cases[] = {
        {std::nullopt, 50, 15},  // without InitHealth the bar measures against 100
        {200, 150, 22.5f},
        {200, -40, 0},  // never a bar pointing left
        {200, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        freshScene();
        enemyHealthBar& bar = unitAt({0, 0, 50});
        if (c.maximum)
            bar.InitHealth(*c.maximum);
        bar.RecvHealthVal(c.health);
        frames(4);
        ASSERT_TRUE(fill());
        EXPECT_FLOAT_EQ(fill()->width, c.width);
        EXPECT_GE(bar.currentHealth(), 0);
    }
}

}  // namespace
