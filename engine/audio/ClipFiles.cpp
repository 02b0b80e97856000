/*
 * Keeps one table for the whole process that leads from a clip to its sound file, and decodes that
 * file on request. Entries are added first; decoding then looks the path up through fileOf and
 * hands it to SoundFile. The table holds clips weakly, so it never keeps one alive.
 */
#include "engine/audio/ClipFiles.h"

#include <map>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct ClipFile {
    std::weak_ptr<const ClipData> clip;
    std::string path;
};

// Keyed by the clip's address; the weak handle tells a reused address from the same clip.
std::map<const ClipData*, ClipFile>& clipFiles() {
    static std::map<const ClipData*, ClipFile> files;
    return files;
}

}  // namespace

void ClipFiles::add(const AudioClip& clip, const std::string& path) {
    // Sweeping out dead clips on each add keeps the table from growing as clips come and go.
    std::erase_if(clipFiles(), [](const auto& entry) { return entry.second.clip.expired(); });
    clipFiles()[clip.get()] = ClipFile{clip, path};
}

void ClipFiles::clear() {
    clipFiles().clear();
}

std::string ClipFiles::fileOf(const AudioClip& clip) {
    auto it = clipFiles().find(clip.get());
    return it != clipFiles().end() && it->second.clip.lock() == clip ? it->second.path : "";
}

std::vector<float> ClipFiles::decode(const AudioClip& clip) {
    const std::string path = fileOf(clip);
    if (path.empty())
        return {};
    ClipData decoded;
    std::string error;
    if (!SoundFile::load(path, clip->name, decoded, error)) {
        Log::error(error);
        return {};
    }
    return std::move(decoded.samples);
}

}  // namespace engine
