#include "engine/core/Assets.h"

#include <map>

namespace engine {
namespace {

struct AssetTables {
    std::map<std::string, Texture> textures;
    std::map<std::string, AudioClip> clips;
};

AssetTables& tables() {
    static AssetTables t;
    return t;
}

}  // namespace

void Assets::addTexture(TextureData data) {
    std::string name = data.name;
    tables().textures[name] = std::make_shared<const TextureData>(std::move(data));
}

void Assets::addClip(ClipData data) {
    std::string name = data.name;
    tables().clips[name] = std::make_shared<const ClipData>(std::move(data));
}

Texture Assets::texture(const std::string& name) {
    auto& textures = tables().textures;
    auto it = textures.find(name);
    if (it != textures.end())
        return it->second;
    TextureData placeholder{name, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
    auto made = std::make_shared<const TextureData>(std::move(placeholder));
    textures[name] = made;
    return made;
}

AudioClip Assets::clip(const std::string& name) {
    auto& clips = tables().clips;
    auto it = clips.find(name);
    if (it != clips.end())
        return it->second;
    auto made =
        std::make_shared<const ClipData>(ClipData{name, 22050, std::vector<float>(2205, 0.0f)});
    clips[name] = made;
    return made;
}

bool Assets::hasTexture(const std::string& name) {
    return tables().textures.count(name) > 0;
}

bool Assets::hasClip(const std::string& name) {
    return tables().clips.count(name) > 0;
}

}  // namespace engine
