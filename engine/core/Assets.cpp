/*
 * Keeps the process-wide tables that resolve picture and clip names to shared, read-only data.
 * Lookups try the provided entries first and otherwise create a placeholder once per name, so
 * repeated lookups return the same pointer. Providing an asset later affects new lookups only;
 * pointers already handed out keep their old data.
 */
#include "engine/core/Assets.h"

#include <map>

namespace engine {
namespace {

// Provided assets, and the placeholders made for names nobody provided (kept apart so
// hasTexture/hasClip answer only for what was provided).
struct AssetTables {
    std::map<std::string, Texture> textures;
    std::map<std::string, AudioClip> clips;
    std::map<std::string, Texture> placeholderTextures;
    std::map<std::string, AudioClip> placeholderClips;
};

AssetTables& tables() {
    static AssetTables t;
    return t;
}

}  // namespace

void Assets::addTexture(TextureData data) {
    // Copied first, because data and its name are moved from in the next statement.
    std::string name = data.name;
    tables().textures[name] = std::make_shared<const TextureData>(std::move(data));
}

void Assets::addClip(ClipData data) {
    std::string name = data.name;
    tables().clips[name] = std::make_shared<const ClipData>(std::move(data));
}

Texture Assets::texture(const std::string& name) {
    AssetTables& t = tables();
    if (auto it = t.textures.find(name); it != t.textures.end())
        return it->second;
    // Indexing inserts an empty pointer for a new name, and the reference lets it be filled in
    // place.
    Texture& placeholder = t.placeholderTextures[name];
    if (!placeholder)
        placeholder = std::make_shared<const TextureData>(
            TextureData{name, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)});
    return placeholder;
}

AudioClip Assets::clip(const std::string& name) {
    AssetTables& t = tables();
    if (auto it = t.clips.find(name); it != t.clips.end())
        return it->second;
    AudioClip& placeholder = t.placeholderClips[name];
    // 2205 samples at 22050 Hz make 0.1 s of silence.
    if (!placeholder)
        placeholder =
            std::make_shared<const ClipData>(ClipData{name, 22050, std::vector<float>(2205, 0.0f)});
    return placeholder;
}

bool Assets::hasTexture(const std::string& name) {
    return tables().textures.count(name) > 0;
}

bool Assets::hasClip(const std::string& name) {
    return tables().clips.count(name) > 0;
}

bool Assets::isPlaceholder(const AudioClip& clip) {
    if (!clip)
        return false;
    auto it = tables().placeholderClips.find(clip->name);
    // Compares pointers, so a provided clip of the same name doesn't count.
    return it != tables().placeholderClips.end() && it->second == clip;
}

}  // namespace engine
