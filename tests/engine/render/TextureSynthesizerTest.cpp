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

// Every picture a scene or template of the game names is made at start: none is left to the
// one-colour placeholder.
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
    for (const std::string& name : names)
        EXPECT_TRUE(engine::Assets::hasTexture(name)) << name;
}

TEST(TextureSynthesizerTest, RoundPicturesAreClearOutsideTheirCircle) {
    engine::TextureSynthesizer::provideAll();
    engine::Texture radar = engine::Assets::texture("radar");
    ASSERT_EQ(radar->width, 128);
    EXPECT_EQ(radar->rgba[3], 0);                          // a corner
    EXPECT_GT(radar->rgba[(64 * 128 + 64) * 4 + 3], 100);  // the centre
}

}  // namespace
