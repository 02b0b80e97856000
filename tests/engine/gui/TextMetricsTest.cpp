/*
 * Checks how overlay text is measured and how captions are shrunk to fit a box. The font tests
 * load real files from disk, so they depend on the installed typeface and a writable temporary
 * directory. The measuring tests compare widths and line heights with each other instead of with
 * fixed pixel counts. The last test uses textExtent to confirm what fittedFontSize chose.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/gui/FontFace.h"
#include "engine/gui/TextMetrics.h"

using namespace engine;

namespace {

TEST(FontFaceTest, TheOverlayTypefaceIsTheInstalledFontFile) {
    const FontFace& face = FontFace::overlay();
    ASSERT_TRUE(face.loaded()) << "fonts-dejavu-core is a dependency of the game";
    EXPECT_TRUE(face.file().ends_with("DejaVuSans-Bold.ttf")) << face.file();
    // Ties the free function to this face: textExtent takes no face argument, yet must measure as
    // the overlay face does.
    EXPECT_EQ(textExtent("Play", 30), face.extent("Play", 30));
}

TEST(FontFaceTest, AFileThatIsNoFontIsAnErrorNamingIt) {
    const std::string path = testing::TempDir() + "not-a-font.ttf";
    // The temporary stream is destroyed at the end of this statement, which closes the file, so
    // load sees the full contents.
    std::ofstream(path) << "plain text";
    FontFace face;
    std::string error;
    EXPECT_FALSE(face.load(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // Nothing creates this path, so the failure comes from reading the file and not from parsing
    // it.
    EXPECT_FALSE(face.load(path + ".missing", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    EXPECT_FALSE(face.loaded());
}

/// Two texts whose measured widths compare as stated (real advances, not a per-letter guess).
struct WidthCase {
    const char* name;
    std::string wider, narrower;
};

class MeasuredWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(MeasuredWidth, FollowsTheGlyphs) {
    const WidthCase& c = GetParam();
    EXPECT_GT(textExtent(c.wider, 30).x, textExtent(c.narrower, 30).x);
}

const WidthCase kWidthCases[] = {
    {"WideLettersOverNarrowOnes", "WWWW", "iiii"},
    {"CapitalsOverSmallLetters", "MENU", "menu"},
    {"DigitsOverPunctuation", "1500", "...."},
    {"MoreLettersOverFewer", "Mission 10", "Mission 1"},
};

// The name becomes part of the test name, where gtest accepts only letters, digits and
// underscores, so case names contain no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, MeasuredWidth, ::testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextExtentTest, GrowsWithTheSizeAndStacksLines) {
    const Vec2 small = textExtent("Select a map", 20);
    const Vec2 big = textExtent("Select a map", 40);
    EXPECT_NEAR(big.x, 2 * small.x, 1e-3f);
    EXPECT_FLOAT_EQ(small.y, 20);
    const Vec2 twoLines = textExtent("Select a map\nBack", 20);
    EXPECT_FLOAT_EQ(twoLines.x, small.x);  // the wider line
    EXPECT_FLOAT_EQ(twoLines.y, 40);
    EXPECT_FLOAT_EQ(textExtent("Back\n", 20).y, 20);  // a trailing break adds no line
    EXPECT_EQ(textExtent("", 20), Vec2(0, 20));
}

TEST(TextExtentTest, CountsCharactersNotBytes) {
    const float one = textExtent("\xC3\xA9", 30).x;  // e with acute accent, two bytes
    EXPECT_GT(one, 0);
    EXPECT_NEAR(textExtent("\xC3\xA9\xC3\xA9\xC3\xA9", 30).x, 3 * one, 1e-3f);
    // Broken sequences measure as replacement characters and end nothing early.
    EXPECT_GT(textExtent("a\xC3", 30).x, textExtent("a", 30).x);
    // These are the first two bytes of a three-byte UTF-8 sequence, so the text ends before one
    // character is complete.
    EXPECT_GT(textExtent("\xE2\x82", 30).x, 0);
}

TEST(FittedFontSizeTest, IsTheLargestSizeThatFits) {
    const Vec2 box{120, 40};
    for (const char* text : {"Tap to start", "Mission 28 (easy)", "OK", "RELOAD PODS"}) {
        SCOPED_TRACE(text);
        const int size = fittedFontSize(text, 36, box);
        const Vec2 at = textExtent(text, size);
        EXPECT_LE(at.x, box.x);
        EXPECT_LE(at.y, box.y);
        // At 36 the requested size itself was returned, so there is no larger candidate to rule
        // out. Below it, one size more must overflow the width or the height.
        if (size < 36) {
            const Vec2 above = textExtent(text, size + 1);
            EXPECT_TRUE(above.x > box.x || above.y > box.y);
        }
    }
    EXPECT_EQ(fittedFontSize("OK", 20, box), 20);                // fits as asked
    EXPECT_EQ(fittedFontSize("A long caption", 30, {1, 1}), 1);  // never below 1
}

}  // namespace
