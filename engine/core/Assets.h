#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels of a named picture (RGBA8, rows bottom-up); backends upload them.
struct TextureData {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Samples of a named sound clip (mono float at sampleRate); backends play them.
struct ClipData {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;
    /// Length in seconds.
    float length() const {
        return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f;
    }
};

/// A shared picture; empty means none.
using Texture = std::shared_ptr<const TextureData>;
/// A shared sound clip; empty means none.
using AudioClip = std::shared_ptr<const ClipData>;

/// A spawn template, by name; spawned with engine::Instantiate.
struct Template {
    std::string name;
    /// True when a name is set.
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

/// The named pictures and clips that scenes refer to. A name nobody provided gets a small
/// generated placeholder (a picture of one colour, a short silent clip) so every name resolves.
class Assets {
  public:
    /// Provides a picture under its name (replacing an earlier one).
    static void addTexture(TextureData data);
    /// Provides a clip under its name (replacing an earlier one).
    static void addClip(ClipData data);
    /// The picture with that name (a placeholder when none was provided).
    static Texture texture(const std::string& name);
    /// The clip with that name (a placeholder when none was provided).
    static AudioClip clip(const std::string& name);
    /// True when a picture with that name was provided.
    static bool hasTexture(const std::string& name);
    /// True when a clip with that name was provided.
    static bool hasClip(const std::string& name);
    /// True when clip is the placeholder of a name nobody provided.
    static bool isPlaceholder(const AudioClip& clip);
};

}  // namespace engine
