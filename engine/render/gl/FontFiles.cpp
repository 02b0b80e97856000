#include "engine/render/gl/FontFiles.h"

#ifdef __EMSCRIPTEN__
namespace engine::gl {

// The browser build packs its one font at the path Debian installs it to.
std::vector<std::string> overlayFontFiles() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}

}  // namespace engine::gl
#else
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine::gl {
namespace {

// Font faces asked for, in order of preference.
const char* const kFontFaces[] = {"DejaVu Sans:bold", "sans-serif:bold", "sans-serif"};

// True for a file the overlay's font loader reads: TrueType or OpenType.
bool loadableFontFile(const std::string& file) {
    std::string extension = std::filesystem::path(file).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".ttf" || extension == ".otf";
}

// The file fontconfig matches to a face name, or "".
std::string matchedFontFile(const char* face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    if (!pattern)
        return "";
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* found = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &found) == FcResultMatch)
        file = reinterpret_cast<const char*>(found);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

std::vector<std::string> overlayFontFiles() {
    std::vector<std::string> files;
    if (!FcInit())
        return files;
    for (const char* face : kFontFaces) {
        const std::string file = matchedFontFile(face);
        if (!file.empty() && loadableFontFile(file) &&
            std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    }
    return files;
}

}  // namespace engine::gl
#endif
