/*
 * Turns scene and template names into files below the data root, reads them through JsonReader and
 * SceneReader into checked ObjectSpec trees, and hands those to a SceneBuilder. Scene names
 * resolve through scenes_, so readSceneList has to succeed before prepare or readScene can find
 * anything. Template specs are kept in templates_ and the answers of file lookups in existing_,
 * while scene files are read again on each request. The library passes itself to SceneReader and
 * SceneBuilder as their template provider, so reading one template can re-enter templateSpec for
 * another.
 */
#include "engine/data/DataLibrary.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/JsonReader.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/TemplateCycles.h"

namespace engine {
namespace {

// The .json files of a folder, by name.
std::vector<std::string> jsonFiles(const std::string& folder) {
    std::vector<std::string> names;
    // With the error code, a folder that is missing or cannot be opened gives an empty list
    // instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting keeps the order of reported errors the same from run
    // to run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

DataLibrary::DataLibrary(std::string root) : root_(std::move(root)) {}

// Neither slash nor backslash passes, so a name joined to a folder stays a single path component.
bool DataLibrary::validName(const std::string& name) {
    if (name.empty())
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '_' || c == '-' || c == '(' || c == ')' || c == '.';
    });
}

std::string DataLibrary::scenePath(const std::string& file) const {
    return root_ + "/scenes/" + file;
}

std::string DataLibrary::templatePath(const std::string& name) const {
    return root_ + "/templates/" + name + ".json";
}

// Clears the old list first and fills a local one, so any failure leaves scenes_ empty rather than
// stale or half read.
bool DataLibrary::readSceneList(std::string& error) {
    scenes_.clear();
    const std::string source = scenePath("list.json");
    Value list;
    if (!JsonReader::readFile(source, source, list, error))
        return false;
    const Value* entries = list.member("scenes");
    if (!entries || entries->kind() != Value::Kind::Array) {
        error = source + ": the scene list is an object with a \"scenes\" array";
        return false;
    }
    std::vector<SceneEntry> scenes;
    for (std::size_t i = 0; i < entries->asArray().size(); ++i) {
        const Value& entry = entries->asArray()[i];
        const Value* name = entry.member("name");
        const Value* file = entry.member("file");
        const std::string where = source + ": scene " + std::to_string(i) + ": ";
        if (!name || name->kind() != Value::Kind::String || !file ||
            file->kind() != Value::Kind::String) {
            error = where + "an entry is {\"name\": NAME, \"file\": FILE}";
            return false;
        }
        if (name->asString().empty()) {
            error = where + "the scene has an empty name";
            return false;
        }
        if (!validName(file->asString()) || file->asString().ends_with(".json") == false) {
            error = where + "\"" + file->asString() +
                    "\" is not a file name of scenes/ (letters, digits, space, _-(). ending "
                    "in .json)";
            return false;
        }
        // Names must be unique because readScene takes the first match; two names may still share
        // one file.
        for (const SceneEntry& earlier : scenes) {
            if (earlier.name == name->asString()) {
                error = where + "the scene \"" + earlier.name + "\" is listed twice";
                return false;
            }
        }
        scenes.push_back({name->asString(), file->asString()});
    }
    scenes_ = std::move(scenes);
    return true;
}

std::vector<std::string> DataLibrary::sceneNames() const {
    std::vector<std::string> names;
    for (const SceneEntry& s : scenes_)
        names.push_back(s.name);
    return names;
}

std::shared_ptr<const ObjectSpec> DataLibrary::readSceneFile(const std::string& file,
                                                             std::vector<std::string>& errors) {
    const std::string source = scenePath(file);
    Value document;
    std::string syntax;
    if (!JsonReader::readFile(source, source, document, syntax)) {
        errors.push_back(syntax);
        return nullptr;
    }
    auto root = std::make_shared<ObjectSpec>();
    // The caller's list may already hold errors from other files, so success means that the count
    // did not grow, not that the list is empty.
    std::size_t before = errors.size();
    SceneReader(source, *this, errors).readScene(document, *root);
    return errors.size() == before ? root : nullptr;
}

std::shared_ptr<const ObjectSpec> DataLibrary::readScene(const std::string& sceneName,
                                                         std::vector<std::string>& errors) {
    for (const SceneEntry& s : scenes_) {
        if (s.name == sceneName)
            return readSceneFile(s.file, errors);
    }
    errors.push_back("no scene \"" + sceneName + "\" in the scene list");
    return nullptr;
}

// Reading and checking happen now, building happens when the returned step runs. On failure the
// step is empty and error holds the messages joined by line breaks; on success error is left as it
// was.
std::function<void()> DataLibrary::prepare(const std::string& sceneName, std::string& error) {
    std::vector<std::string> errors;
    std::shared_ptr<const ObjectSpec> scene = readScene(sceneName, errors);
    if (!scene) {
        error.clear();
        for (const std::string& e : errors)
            error += (error.empty() ? "" : "\n") + e;
        return {};
    }
    // The step shares ownership of the spec but holds a plain pointer to this library, which must
    // outlive it. The world is looked up when the step runs.
    return [this, scene] { SceneBuilder(Engine::current().world(), *this).buildScene(*scene); };
}

bool DataLibrary::exists(const std::string& name) {
    if (!validName(name))
        return false;
    auto known = existing_.find(name);
    if (known != existing_.end())
        return known->second;
    // Both answers are remembered, so a template file added or removed after the first lookup goes
    // unnoticed by this library.
    std::error_code ec;
    bool found = std::filesystem::is_regular_file(templatePath(name), ec);
    existing_.emplace(name, found);
    return found;
}

// Returns the cached spec or reads the file once. A failed or unknown template stays cached with a
// null spec, so later calls return null without adding its messages again. The pointer belongs to
// the library.
const ObjectSpec* DataLibrary::templateSpec(const std::string& name,
                                            std::vector<std::string>& errors) {
    auto cached = templates_.find(name);
    if (cached != templates_.end()) {
        // The entry is still being read further up the call stack, so the template was reached
        // from inside itself; its spec is still null, which ends the recursion.
        if (cached->second.reading)
            errors.push_back(templatePath(name) + ": the template contains a copy of itself");
        return cached->second.spec.get();
    }
    // Nested reads may add entries while this reference is in use; std::map keeps references valid
    // across insertions.
    CachedTemplate& entry = templates_[name];
    if (!exists(name)) {
        errors.push_back("no template \"" + name + "\"");
        return nullptr;
    }
    const std::string source = templatePath(name);
    Value document;
    std::string syntax;
    if (!JsonReader::readFile(source, source, document, syntax)) {
        errors.push_back(syntax);
        return nullptr;
    }
    // Set just around readTemplate, the step during which lookups of nested templates can come
    // back here.
    entry.reading = true;
    auto spec = std::make_unique<ObjectSpec>();
    std::size_t before = errors.size();
    SceneReader(source, *this, errors).readTemplate(document, name, *spec);
    entry.reading = false;
    // The spec is stored only when reading added no errors, so a non-null result is always a fully
    // checked template.
    if (errors.size() == before)
        entry.spec = std::move(spec);
    return entry.spec.get();
}

GameObject* DataLibrary::instantiate(const std::string& name, const Vec3& position,
                                     const Quat& rotation, Transform* parent) {
    // Checked before templateSpec so that an unknown name gets its own message and leaves no entry
    // in templates_.
    if (!exists(name)) {
        Log::error("Instantiate: no template \"" + name + "\"");
        return nullptr;
    }
    std::vector<std::string> errors;
    const ObjectSpec* spec = templateSpec(name, errors);
    for (const std::string& e : errors)
        Log::error(e);
    if (!spec) {
        Log::error("Instantiate: the template \"" + name + "\" has errors");
        return nullptr;
    }
    return SceneBuilder(Engine::current().world(), *this)
        .buildTemplate(*spec, name + "(Clone)", position, rotation, parent);
}

// Gathers errors from all stages instead of stopping at the first. Scenes and templates come
// before assets.check(), which needs the references noted from them. It also replaces scenes_ with
// the list just read.
std::vector<std::string> DataLibrary::validateAll() {
    std::vector<std::string> errors;
    std::string listError;
    // Starts with the list itself, which lies in the same folder but is not a scene.
    std::set<std::string> listed{"list.json"};
    AssetFiles assets(root_);
    auto checkScene = [&](const std::string& file) {
        if (auto spec = readSceneFile(file, errors))
            assets.noteReferences(*spec, scenePath(file));
    };
    if (readSceneList(listError)) {
        for (const SceneEntry& s : scenes_) {
            listed.insert(s.file);
            checkScene(s.file);
        }
    } else {
        errors.push_back(listError);
    }
    // Scene files missing from the list are checked too; when the list could not be read, this
    // loop covers all of them.
    for (const std::string& file : jsonFiles(root_ + "/scenes")) {
        if (!listed.count(file))
            checkScene(file);
    }
    std::vector<std::string> templateNames;
    for (const std::string& file : jsonFiles(root_ + "/templates")) {
        // Drops the five characters of ".json": "Crate.json" becomes "Crate".
        std::string name = file.substr(0, file.size() - 5);
        if (!validName(name)) {
            errors.push_back(root_ + "/templates/" + file +
                             ": not a template name (letters, digits, space, _-(). only)");
        } else if (const ObjectSpec* spec = templateSpec(name, errors)) {
            assets.noteReferences(*spec, templatePath(name));
            templateNames.push_back(name);
        }
    }
    // A template that spawns itself, directly or through others, would spawn without end.
    std::vector<std::string> ignored;
    // templateNames holds templates that read without errors; messages from lookups made during
    // the search are dropped. The cycle "A -> B -> A" is reported against the file of A, and since
    // a valid name cannot contain ">", the first arrow ends the first name.
    for (const std::string& cycle : templateCycles(
             templateNames, [&](const std::string& name) { return templateSpec(name, ignored); })) {
        errors.push_back(templatePath(cycle.substr(0, cycle.find(" -> "))) +
                         ": templates spawn one another without end: " + cycle);
    }
    for (std::string& e : assets.check())
        errors.push_back(std::move(e));
    // A template used by several scenes reports its own errors once.
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (std::string& e : errors) {
        // insert reports whether the text is new, so the first occurrence stays and the order is
        // kept.
        if (seen.insert(e).second)
            unique.push_back(std::move(e));
    }
    return unique;
}

}  // namespace engine
