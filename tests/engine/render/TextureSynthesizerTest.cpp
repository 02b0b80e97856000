#include "engine/render/TextureSynthesizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Assets.h"

namespace {

void collectTextures(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_object()) {
        if (node.size() == 1 && node.contains("texture") && node["texture"].is_string())
            names.insert(node["texture"].get<std::string>());
        for (const auto& item : node.items())
            collectTextures(item.value(), names);
    } else if (node.is_array()) {
        for (const auto& item : node)
            collectTextures(item, names);
    }
}

// Every picture a scene or template of the game names is made at start or is a picture file
// of the game's data (read in windowed runs): none is left to the one-colour placeholder.
TEST(TextureSynthesizerTest, ProvidesEveryPictureTheGameDataNames) {
    std::set<std::string> names;
    for (const char* folder : {"/scenes", "/templates"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(RF_DATA_DIR) + folder)) {
            std::ifstream in(entry.path());
            collectTextures(nlohmann::json::parse(in), names);
        }
    }
    ASSERT_FALSE(names.empty());
    engine::TextureSynthesizer::provideAll();
    for (const std::string& name : names) {
        const bool file =
            std::filesystem::exists(std::string(RF_DATA_DIR) + "/textures/" + name + ".png");
        EXPECT_TRUE(engine::Assets::hasTexture(name) || file) << name;
    }
}

TEST(TextureSynthesizerTest, RoundPicturesAreClearOutsideTheirCircle) {
    engine::TextureSynthesizer::provideAll();
    engine::Texture radar = engine::Assets::texture("radar");
    ASSERT_EQ(radar->width, 128);
    EXPECT_EQ(radar->rgba[3], 0);                          // a corner
    EXPECT_GT(radar->rgba[(64 * 128 + 64) * 4 + 3], 100);  // the centre
}

// The hit-flash pictures are red, glow at the screen edge they lie along and are clear where
// they end towards the middle.
TEST(TextureSynthesizerTest, HitFlashGlowsRedFromTheScreenEdge) {
    engine::TextureSynthesizer::provideAll();
    struct Case {
        const char* name;
        int edgeX, edgeY;    // a pixel at the screen edge (row 0 is the bottom)
        int innerX, innerY;  // a pixel at the side towards the middle
    };
    // The strips leave their outermost texel clear (the scenes place it off screen).
    for (const Case& c : {Case{"hit_top", 32, 62, 32, 0}, Case{"hit_bottom", 32, 1, 32, 63},
                          Case{"hit_left", 1, 32, 63, 32}, Case{"hit_right", 62, 32, 0, 32},
                          Case{"hit_frame", 0, 64, 64, 64}}) {
        SCOPED_TRACE(c.name);
        const engine::Texture t = engine::Assets::texture(c.name);
        auto pixel = [&](int x, int y) { return &t->rgba[std::size_t((y * t->width + x) * 4)]; };
        const std::uint8_t* edge = pixel(c.edgeX, c.edgeY);
        EXPECT_GT(edge[3], 110);
        EXPECT_GT(edge[0], 200);
        EXPECT_LT(edge[1], 40);
        EXPECT_LT(edge[2], 40);
        EXPECT_EQ(pixel(c.innerX, c.innerY)[3], 0);
    }
}

}  // namespace
