/*
 * Checks that the overlay's font search returns existing TrueType or OpenType files, with the bold
 * sans at the head of the list.
 */
#include "engine/render/gl/FontFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::gl {
namespace {

// scripts/setup installs fonts-dejavu-core; fontconfig finds it wherever it lies.
TEST(FontFilesTest, FontconfigFindsTheInstalledBoldSansFirst) {
    const std::vector<std::string> files = overlayFontFiles();
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(std::filesystem::path(files.front()).filename(), "DejaVuSans-Bold.ttf");
    for (const std::string& file : files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        const std::string extension = std::filesystem::path(file).extension().string();
        EXPECT_TRUE(extension == ".ttf" || extension == ".otf") << file;
    }
}

}  // namespace
}  // namespace engine::gl
