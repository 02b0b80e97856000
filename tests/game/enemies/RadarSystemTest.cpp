/*
 * Runs a radar component on a player object for a frame or two, then checks its computed size and
 * position or the draw commands the last frame left. The fixture builds the radar with a known
 * picture, tag and corner and places enemies by tag and position. Blips are recognised by their
 * texture alone and read back as rectangles with an angle and a pivot. Table tests clear the world
 * before each case and then build a new radar.
 */
#include "game/enemies/RadarSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/registerGui.h"
#include "tests/support/StateFixture.h"

namespace {

using game::AlignmentRadar;
using game::RadarSystem;

// Unequal sides make a swap of width and height show up. A blip reaches half of them, 10 and 5
// pixels, from its centre.
constexpr float kBlipWidth = 20;
constexpr float kBlipHeight = 10;

class RadarSystemTest : public testsupport::StateFixture {
  protected:
    RadarSystemTest() {
        engine::installGui(engine);
        // The compass picture is a second, different texture, so blips() does not count its
        // drawings.
        engine::Assets::addTexture({"radar-blip", int(kBlipWidth), int(kBlipHeight), {}});
        engine::Assets::addTexture({"radar-compass", 16, 16, {}});
        blip = engine::Assets::texture("radar-blip");
    }

    // Sets the screen size first, because the radar takes its own size from it. With the default
    // 800 x 480 the square is 400 wide and centred at (200, 200), the point the position tests
    // count from.
    RadarSystem& radar(int width = 800, int height = 480) {
        engine.setScreenSize(width, height);
        player = &object("Player");
        RadarSystem& r = *player->AddComponent<RadarSystem>();
        r.Navtexture = {blip};
        r.EnemyTag = {"Enemy"};
        r.PositionAlignment = AlignmentRadar::LeftTop;
        return r;
    }

    void enemyAt(const engine::Vec3& position, const std::string& tag = "Enemy") {
        engine::GameObject& enemy = object("enemy");
        enemy.setTag(tag);
        enemy.transform().setPosition(position);
    }

    /// The blip drawings of the last frame.
    std::vector<engine::DrawCommand> blips() const {
        std::vector<engine::DrawCommand> out;
        for (const engine::DrawCommand& c : engine::GuiSystem::current()->commands()) {
            if (c.texture == blip)
                out.push_back(c);
        }
        return out;
    }

    static engine::Vec2 centreOf(const engine::Rect& r) {
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // Replaced by each call of radar(); once the world is cleared, call radar() again before using
    // it.
    engine::GameObject* player = nullptr;
    engine::Texture blip;
};

// The size is 400 for each whole 800 pixels of width: 1599 / 800 counts as 1 and gives 400, 2400 /
// 800 is 3 and gives 1200.
TEST_F(RadarSystemTest, SizeGrowsByWholeMultiplesOf800Pixels) {
    const struct {
        int width;
        float size;
    } cases[] = {{640, 0},    {799, 0},    {800, 400},  {1280, 400},
                 {1599, 400}, {1600, 800}, {2400, 1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        engine.world().clearAll();
        RadarSystem& r = radar(c.width, 480);
        frames(1);
        EXPECT_EQ(r.Size, c.size);
    }
}

TEST_F(RadarSystemTest, NarrowScreenDrawsNoBlip) {
    radar(799, 480);
    enemyAt({1, 0, 1});
    frames(2);
    EXPECT_TRUE(blips().empty());
}

// A right or bottom anchor subtracts the square's size from the screen side, a middle one halves
// what is left. Offsets scale per axis: at 1280 x 720 the factors are 1.6 and 1.5, so RightTop
// with {-10, 10} gives x = 1280 - 400 - 16 = 864 and y = 15.
TEST_F(RadarSystemTest, AnchorsPlaceTheSquare) {
    const struct {
        AlignmentRadar alignment;
        int width, height;
        engine::Vec2 offset;
        engine::Vec2 expected;
    } cases[] = {
        {AlignmentRadar::LeftTop, 800, 480, {0, 0}, {0, 0}},
        {AlignmentRadar::RightTop, 800, 480, {0, 0}, {400, 0}},
        {AlignmentRadar::LeftBot, 800, 480, {0, 0}, {0, 80}},
        {AlignmentRadar::RightBot, 800, 480, {0, 0}, {400, 80}},
        {AlignmentRadar::MiddleTop, 800, 480, {0, 0}, {200, 0}},
        {AlignmentRadar::MiddleBot, 800, 480, {0, 0}, {200, 80}},
        {AlignmentRadar::None, 800, 480, {10, 20}, {10, 20}},
        {AlignmentRadar::RightTop, 800, 480, {10, 20}, {410, 20}},
        // Offsets are in 800 x 480 reference pixels; the anchor is already in screen pixels, so
        // the square stays on screen at every size.
        {AlignmentRadar::None, 1600, 960, {10, 20}, {20, 40}},
        {AlignmentRadar::LeftBot, 1600, 960, {0, 0}, {0, 160}},
        {AlignmentRadar::RightTop, 1280, 720, {-10, 10}, {864, 15}},
        {AlignmentRadar::RightBot, 1920, 1080, {0, 0}, {1120, 280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        engine.world().clearAll();
        RadarSystem& r = radar(c.width, c.height);
        r.PositionAlignment = c.alignment;
        r.PositionOffset = c.offset;
        frames(1);
        EXPECT_EQ(r.position(), c.expected);
    }
}

// A blip must pass both the range and the rim test. With Scale 0.5 and Distance 100 the limit is
// 50 units, which lies 100 pixels out, so there the range decides and not the rim.
TEST_F(RadarSystemTest, BlipsOnlyWhollyInsideTheCircleAndWithinRange) {
    // 800 x 480, left top: the square is (0, 0, 400, 400), centre (200, 200), circle radius 200.
    const struct {
        float distance;
        float scale;
        engine::Vec3 enemy;
        bool drawn;
    } cases[] = {
        {1000, 1, {185, 0, 0}, true},   // 185 + 10 < 200
        {1000, 1, {195, 0, 0}, false},  // the blip would cross the rim
        {1000, 1, {0, 0, -189}, true},
        {1000, 1, {140, 0, 140}, false},  // inside the square's corner, outside the circle
        {100, 1, {100, 0, 0}, true},      // exactly at range
        {100, 1, {101, 0, 0}, false},
        {100, 2, {150, 0, 0}, true},  // range is Distance x Scale; 75 pixels out
        {100, 2, {201, 0, 0}, false},
        {100, 0.5f, {50, 0, 0}, true},
        {100, 0.5f, {51, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " " << c.scale << " " << c.enemy.x);
        engine.world().clearAll();
        RadarSystem& r = radar();
        r.Distance = c.distance;
        r.Scale = c.scale;
        enemyAt(c.enemy);
        frames(2);
        EXPECT_EQ(blips().size(), c.drawn ? 1u : 0u);
    }
}

// Scales 2 and 0.5 both halve the blip to 10 x 5. Zero and negative scales leave it at the full 20
// x 10, and the enemy is still drawn.
TEST_F(RadarSystemTest, BlipSizeFollowsTheScale) {
    const struct {
        float scale;
        float divisor;
    } cases[] = {{0.5f, 2}, {1, 1}, {2, 2}, {4, 4}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        engine.world().clearAll();
        RadarSystem& r = radar();
        r.Scale = c.scale;
        enemyAt({10, 0, 10});
        frames(2);
        const auto drawn = blips();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_FLOAT_EQ(drawn[0].rect.width, kBlipWidth / c.divisor);
        EXPECT_FLOAT_EQ(drawn[0].rect.height, kBlipHeight / c.divisor);
    }
}

// Screen y grows downwards, so world z is subtracted: with Scale 2, x is 200 + 20 / 2 = 210 and y
// is 200 - 40 / 2 = 180.
TEST_F(RadarSystemTest, WorldXRunsRightAndWorldZUp) {
    RadarSystem& r = radar();
    r.Scale = 2;
    enemyAt({20, 0, 40});
    frames(2);
    const auto drawn = blips();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(centreOf(drawn[0].rect), (engine::Vec2{210, 180}));
    EXPECT_EQ(r.ConvertToNavPosition({20, 0, 40}), (engine::Vec2{210, 180}));
}

TEST_F(RadarSystemTest, OnlyTheListedTagsAreShown) {
    RadarSystem& r = radar();
    r.EnemyTag = {"Enemy", "Boat"};
    enemyAt({10, 0, 0});
    enemyAt({0, 0, 10}, "Boat");
    enemyAt({-10, 0, 0}, "Player");
    frames(2);
    EXPECT_EQ(blips().size(), 2u);
}

TEST_F(RadarSystemTest, MapRotationWithHeading90DrawsAnEnemyDueEastAboveTheCentre) {
    RadarSystem& r = radar();
    r.MapRotation = true;
    player->transform().setEulerAngles({0, 90, 0});
    enemyAt({50, 0, 0});
    frames(2);
    const auto drawn = blips();
    ASSERT_EQ(drawn.size(), 1u);
    // The command holds a rectangle plus an angle and a pivot, so the rotation is applied here to
    // find where the blip ends up: 50 units ahead of the player is 50 pixels above the centre, at
    // y = 150.
    const engine::GuiMatrix rotation{drawn[0].angle, drawn[0].pivot};
    const engine::Vec2 onScreen = rotation.apply(centreOf(drawn[0].rect));
    EXPECT_NEAR(onScreen.x, 200, 1e-3);
    EXPECT_NEAR(onScreen.y, 150, 1e-3);
}

TEST_F(RadarSystemTest, WithoutMapRotationTheMapStaysAndTheCompassTurns) {
    RadarSystem& r = radar();
    r.NavCompass = engine::Assets::texture("radar-compass");
    player->transform().setEulerAngles({0, 90, 0});
    enemyAt({50, 0, 0});
    frames(2);
    const auto drawn = blips();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].angle, 0);
    EXPECT_EQ(centreOf(drawn[0].rect), (engine::Vec2{250, 200}));
    // Assigned at each compass drawing, so the last one decides; it stays false if no compass is
    // drawn.
    bool compassTurned = false;
    for (const engine::DrawCommand& c : engine::GuiSystem::current()->commands()) {
        if (c.texture == r.NavCompass)
            compassTurned = std::abs(c.angle - 90) < 1e-3f;
    }
    EXPECT_TRUE(compassTurned);
}

TEST_F(RadarSystemTest, BlipsAreDrawnOverTheBackground) {
    RadarSystem& r = radar();
    r.NavBG = engine::Assets::texture("radar-compass");
    enemyAt({10, 0, 0});
    enemyAt({0, 0, 10});
    frames(2);
    std::vector<engine::Texture> order;
    for (const engine::DrawCommand& c : engine::GuiSystem::current()->commands())
        order.push_back(c.texture);
    EXPECT_EQ(order, (std::vector<engine::Texture>{r.NavBG, blip, blip}));
}

TEST_F(RadarSystemTest, HiddenRadarDrawsNothing) {
    RadarSystem& r = radar();
    r.Show = false;
    // With the blip picture as background, blips() also catches a background that is still drawn.
    r.NavBG = blip;
    enemyAt({10, 0, 0});
    frames(2);
    EXPECT_TRUE(blips().empty());
}

}  // namespace
