/*
 * Reads pictures with ImageFile and checks the pixel layout of a good PNG and the errors for bad
 * files. load() and check() get the same files and must agree: check() returns the very text that
 * load() puts in its error, or an empty string for a good picture. The bad files are written to a
 * temporary directory for each case.
 */
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

#include "tests/support/BadFileCase.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

namespace {

using Bad = testsupport::BadFileCase;

const std::string kCorners = std::string(RF_FIXTURE_DIR) + "/assets/textures/corners.png";

std::array<std::uint8_t, 4> pixel(const engine::TextureData& t, int x, int y) {
    // Four bytes a pixel with no padding between rows, and y counts up from the bottom. In the 2 x
    // 2 picture, pixel (1, 1) starts at byte (1 * 2 + 1) * 4 = 12.
    const std::size_t at = (std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4;
    return {t.rgba[at], t.rgba[at + 1], t.rgba[at + 2], t.rgba[at + 3]};
}

TEST(ImageFileTest, LoadsAPngWithItsBottomRowFirst) {
    engine::TextureData t;
    std::string error;
    ASSERT_TRUE(engine::ImageFile::load(kCorners, "corners", t, error)) << error;
    EXPECT_EQ(t.name, "corners");
    // The size must be right before going on, because pixel() indexes the bytes without a check.
    ASSERT_EQ(t.width, 2);
    ASSERT_EQ(t.height, 2);
    using P = std::array<std::uint8_t, 4>;
    EXPECT_EQ(pixel(t, 0, 0), (P{0, 0, 255, 255}));      // the file's bottom-left
    // White stays at 255 beside an alpha of 128, so colours are not multiplied by alpha on
    // loading.
    EXPECT_EQ(pixel(t, 1, 0), (P{255, 255, 255, 128}));  // bottom-right, half transparent
    EXPECT_EQ(pixel(t, 0, 1), (P{255, 0, 0, 255}));      // top-left
    EXPECT_EQ(pixel(t, 1, 1), (P{0, 255, 0, 255}));      // top-right
}

TEST(ImageFileTest, CheckingReadsTheHeaderOfAGoodPicture) {
    EXPECT_EQ(engine::ImageFile::check(kCorners), "");
}

class BadPictureTest : public ::testing::TestWithParam<testsupport::BadFileCase> {};

TEST_P(BadPictureTest, IsAnErrorNamingTheFile) {
    testsupport::TempDir dir;
    const std::string path = GetParam().writeInto(dir);
    engine::TextureData t;
    std::string error;
    EXPECT_FALSE(engine::ImageFile::load(path, "picture", t, error));
    GetParam().expectNamed(error, path);
    EXPECT_EQ(engine::ImageFile::check(path), error);
}

std::string truncatedCorners() {
    std::ifstream in(kCorners, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Twenty bytes cover the PNG signature (8), the length and type of the header chunk (8) and
    // the width (4), but end before the height. The file starts like a real PNG and fails further
    // in.
    return bytes.substr(0, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPictureTest,
    ::testing::Values(Bad{"missing", "gone.png", "", "cannot open"},
                      Bad{"empty", "empty.png", "", "empty"},
                      Bad{"text", "text.png", "not a picture at all", "not a picture"},
                      Bad{"cut short", "cut.png", truncatedCorners(), "not a picture"}),
    testsupport::CaseLabel());

}  // namespace
