/*
 * Finds the asset files in the models, textures and sounds folders under one root and either
 * checks them or hands them to the engine's libraries. Both ways go through files(), which sorts
 * out entries with a wrong type, extension or name; check() collects these as errors, while
 * provide() skips them silently. noteReferences() gathers the models and clips that documents
 * name, and it has to run before check() for missing files to be reported. provide() makes no use
 * of those references.
 */
#include "engine/data/AssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/audio/ClipFiles.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ModelFile.h"
#include "engine/render/ModelLibrary.h"

namespace engine {
namespace {

// Extensions are compared exactly, so ".GLB" is refused. The missing-file messages in check()
// spell the model and sound extensions out and have to be changed together with these lists.
const std::vector<std::string> kModelExtensions{".glb"};
const std::vector<std::string> kTextureExtensions{".png"};
const std::vector<std::string> kSoundExtensions{".wav", ".ogg"};

// Joins the extensions for an error message: ".wav" and ".ogg" become ".wav or .ogg".
std::string extensionList(const std::vector<std::string>& extensions) {
    std::string list;
    for (const std::string& e : extensions)
        list += (list.empty() ? "" : " or ") + e;
    return list;
}

// Reads each found file with load and hands what it read and the file's path to add; errors
// go to the log.
template <class Data, class Found, class Load, class Add>
void provideEach(const std::vector<Found>& found, Load load, Add add) {
    // One string serves all files; it is logged only when load returns false, and the loop then
    // goes on with the next file.
    std::string error;
    for (const Found& f : found) {
        Data data;
        if (load(f.path, f.name, data, error))
            add(std::move(data), f.path);
        else
            Log::error(error);
    }
}

// A silent clip as long as the sound file, from its header alone.
bool silentClip(const std::string& path, const std::string& name, ClipData& out,
                std::string& error) {
    SoundFile::Info info;
    error = SoundFile::check(path, &info);
    if (!error.empty())
        return false;
    // One zero sample per frame: 22050 frames at 44100 Hz give half a second of silence. Code that
    // asks for the clip's length gets the real one without the sound being decoded.
    out = ClipData{name, info.sampleRate, std::vector<float>(info.frames, 0.0f)};
    return true;
}

// Notes the models and sound clips a value names, each with the file that first names it.
void noteAssetValues(const Value& value, const std::string& where,
                     std::map<std::string, std::string>& models,
                     std::map<std::string, std::string>& clips) {
    if (value.kind() == Value::Kind::Model) {
        // emplace leaves an existing entry alone, which is what keeps the first file that names
        // the asset.
        models.emplace(value.asString(), where);
    } else if (value.kind() == Value::Kind::Clip) {
        clips.emplace(value.asString(), where);
    } else if (value.kind() == Value::Kind::Array) {
        // Arrays and objects may nest, so the search goes down to the single values; the remaining
        // kinds name no asset and are passed over.
        for (const Value& element : value.asArray())
            noteAssetValues(element, where, models, clips);
    } else if (value.kind() == Value::Kind::Object) {
        for (const auto& [key, member] : value.asObject())
            noteAssetValues(member, where, models, clips);
    }
}

void noteAssetObjects(const ObjectSpec& object, const std::string& where,
                      std::map<std::string, std::string>& models,
                      std::map<std::string, std::string>& clips) {
    for (const ComponentSpec& component : object.components) {
        for (const FieldSpec& field : component.fields)
            noteAssetValues(field.value, where, models, clips);
    }
    // Children take the same file name as their parent, since they stand in the same document.
    for (const ObjectSpec& child : object.children)
        noteAssetObjects(child, where, models, clips);
}

}  // namespace

AssetFiles::AssetFiles(std::string root) : root_(std::move(root)) {}

// Adds to what earlier calls noted. If two documents name the same missing model, check() reports
// it once, with the document that was passed in first.
void AssetFiles::noteReferences(const ObjectSpec& document, const std::string& where) {
    noteAssetObjects(document, where, models_, clips_);
}

std::vector<AssetFiles::Found> AssetFiles::files(const std::string& folder,
                                                 const std::vector<std::string>& extensions,
                                                 std::vector<std::string>* errors) const {
    std::vector<Found> found;
    std::set<std::string> names;
    std::error_code ec;
    const std::string dir = root_ + "/" + folder;
    // With the error code given, a folder that cannot be opened yields no entries instead of an
    // exception, so it counts as empty.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        const std::string path = dir + "/" + file;
        const std::string extension = entry.path().extension().string();
        const std::string name = entry.path().stem().string();
        std::string problem;
        // The first problem found is the one reported. The name is claimed last, so a file refused
        // for another reason does not block a good one; of door.wav and door.ogg, the one listed
        // first is kept and the other refused.
        if (!entry.is_regular_file(ec))
            problem = "not a file";
        else if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
            problem = "not an asset file of this folder (" + folder + " holds " +
                      extensionList(extensions) + " files)";
        else if (!DataLibrary::validName(name) || name.front() == '.')
            problem = "not an asset name (letters, digits, space, _-(). only)";
        else if (!names.insert(name).second)
            problem = "a second file for the asset \"" + name + "\"";
        if (problem.empty())
            found.push_back({name, path});
        else if (errors)
            errors->push_back(path + ": " + problem);
    }
    // Directories are listed in no fixed order, so sorting keeps messages and loading order the
    // same from run to run.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.path < b.path; });
    return found;
}

std::vector<std::string> AssetFiles::check() const {
    std::vector<std::string> errors;
    // The check functions return an empty text when a file is fine, and that must not end up in
    // the list as an error.
    auto keep = [&](const std::string& error) {
        if (!error.empty())
            errors.push_back(error);
    };
    std::set<std::string> modelNames;
    for (const Found& f : files("models", kModelExtensions, &errors)) {
        // Noted before the contents are checked, so a damaged model is reported as damaged and not
        // also as missing.
        modelNames.insert(f.name);
        keep(ModelFile::check(f.path));
    }
    for (const Found& f : files("textures", kTextureExtensions, &errors))
        keep(ImageFile::check(f.path));
    std::set<std::string> clipNames;
    for (const Found& f : files("sounds", kSoundExtensions, &errors)) {
        clipNames.insert(f.name);
        keep(SoundFile::check(f.path));
    }
    // The maps are sorted by asset name, so the missing files are reported in that order.
    for (const auto& [name, where] : models_) {
        if (!modelNames.count(name))
            errors.push_back(where + ": the model \"" + name + "\" has no file " + root_ +
                             "/models/" + name + ".glb");
    }
    for (const auto& [name, where] : clips_) {
        if (!clipNames.count(name))
            errors.push_back(where + ": the sound clip \"" + name + "\" has no file " + root_ +
                             "/sounds/" + name + ".wav or .ogg");
    }
    return errors;
}

void AssetFiles::provide(bool withPictures) const {
    // Emptied first, so models from an earlier call do not linger when their files have gone.
    ModelLibrary::clear();
    for (const Found& f : files("models", kModelExtensions, nullptr))
        ModelLibrary::add(f.name, f.path);
    provideEach<ClipData>(files("sounds", kSoundExtensions, nullptr), silentClip,
                          [](ClipData clip, const std::string& path) {
                              // The name is copied before the clip is moved away. The clip has to
                              // be added first, because the next line looks it up by name to tie
                              // it to its sound file.
                              const std::string name = clip.name;
                              Assets::addClip(std::move(clip));
                              ClipFiles::add(Assets::clip(name), path);
                          });
    // Without pictures the texture folder is not even listed; models and sounds are provided
    // either way.
    if (withPictures)
        provideEach<TextureData>(files("textures", kTextureExtensions, nullptr), ImageFile::load,
                                 [](TextureData picture, const std::string&) {
                                     Assets::addTexture(std::move(picture));
                                 });
}

}  // namespace engine
