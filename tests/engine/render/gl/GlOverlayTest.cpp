#include "engine/render/gl/GlOverlay.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/TextMetrics.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/gl/GlScreenshot.h"
#include "tests/support/XvfbDisplay.h"

namespace engine::gl {
namespace {

constexpr int kWidth = 200, kHeight = 100;

// The overlay alone on a GL window of the tests' X server, over a black screen.
class GlOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RF_REQUIRE_DISPLAY();
        testsupport::XvfbDisplay::shared().useInThisProcess();
        Log::setPrinting(false);
        std::string error;
        ASSERT_TRUE(window.open(WindowOptions{"test", kWidth, kHeight, false, false, false}, error))
            << error;
        ASSERT_TRUE(
            overlay.init(window.window(), window.glContext(), ShaderDialect::Desktop330, error))
            << error;
    }
    void TearDown() override { Log::setPrinting(true); }

    // Draws the commands over a black screen and reads the frame back (top row first).
    std::vector<std::uint8_t> draw(std::vector<DrawCommand> commands) {
        DrawCommand black;
        black.kind = DrawCommand::Kind::Box;
        black.rect = {0, 0, float(kWidth), float(kHeight)};
        black.color = Color{0, 0, 0, 1};
        commands.insert(commands.begin(), black);
        overlay.draw(commands, kWidth, kHeight, "");
        return readFramebuffer(kWidth, kHeight);
    }
    static std::array<int, 3> at(const std::vector<std::uint8_t>& rgba, int x, int y) {
        const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    SdlWindow window;
    GlOverlay overlay;
};

TEST_F(GlOverlayTest, ARoundedBoxKeepsItsCornersClearAndItsEdgeInTheAccent) {
    DrawCommand box;
    box.kind = DrawCommand::Kind::Box;
    box.rect = {20, 20, 160, 60};
    box.color = Color{0, 0, 1, 1};
    box.style = BoxStyle{24, Color{1, 0.6f, 0, 1}, 4};
    const auto frame = draw({box});
    const auto corner = at(frame, 22, 22), middle = at(frame, 100, 50), edge = at(frame, 100, 21);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 30) << "the corner outside the rounding";
    EXPECT_GT(middle[2], 200);
    EXPECT_LT(middle[0], 30);
    EXPECT_GT(edge[0], 200);
    EXPECT_LT(edge[2], 80);
}

TEST_F(GlOverlayTest, TextIsDrawnInsideTheBoxItWasMeasuredFor) {
    const std::string text = "Wide MW text";
    const int size = 24;
    const Vec2 extent = textExtent(text, size);
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    label.text = text;
    label.fontSize = size;
    label.rect = {30, 30, extent.x, extent.y};
    label.color = Color{1, 1, 1, 1};
    const auto frame = draw({label});
    // Lit pixels lie in the box (the shadow may reach two pixels further right and down).
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (at(frame, x, y)[0] < 128)
                continue;
            const bool in =
                x >= 29 && x <= 30 + int(extent.x) + 2 && y >= 29 && y <= 30 + int(extent.y) + 2;
            (in ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    // And it fills the width it was measured for: lit pixels reach the box's last tenth.
    int rightmost = 0;
    for (int y = 30; y < 30 + int(extent.y); ++y)
        for (int x = 30; x < kWidth; ++x)
            if (at(frame, x, y)[0] >= 128)
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, 30 + int(0.9f * extent.x));
}

}  // namespace
}  // namespace engine::gl
