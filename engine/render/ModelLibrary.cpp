/*
 * Keeps a table of model names and file paths and loads a model when it is first asked for. add
 * registers a name, get loads on demand and shares the result, and both problems it can meet, an
 * unknown name and a failed load, are logged once rather than on repeated calls.
 */
#include "engine/render/ModelLibrary.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/ModelFile.h"

namespace engine {
namespace {

// Names asked for that were never added, reported once each.
std::set<std::string>& unknownModels() {
    static std::set<std::string> names;
    return names;
}

struct ModelEntry {
    std::string path;
    std::shared_ptr<const ModelData> model;
    bool tried = false;
};

std::map<std::string, ModelEntry>& modelEntries() {
    static std::map<std::string, ModelEntry> entries;
    return entries;
}

}  // namespace

void ModelLibrary::add(const std::string& name, const std::string& path) {
    // Adding a name again replaces its entry, so the next get reads the new path. Models already
    // handed out stay alive through their shared pointers.
    modelEntries()[name] = ModelEntry{path, nullptr, false};
}

void ModelLibrary::clear() {
    modelEntries().clear();
    unknownModels().clear();
}

bool ModelLibrary::has(const std::string& name) {
    return modelEntries().count(name) > 0;
}

std::vector<std::string> ModelLibrary::names() {
    std::vector<std::string> out;
    for (const auto& entry : modelEntries())
        out.push_back(entry.first);
    return out;
}

std::shared_ptr<const ModelData> ModelLibrary::get(const std::string& name) {
    auto it = modelEntries().find(name);
    if (it == modelEntries().end()) {
        if (unknownModels().insert(name).second)
            Log::error("model \"" + name + "\": no such model file in the data");
        return nullptr;
    }
    ModelEntry& entry = it->second;
    if (!entry.tried) {
        // Set before loading, so a file that fails is not read again; later calls return null
        // until the name is added anew.
        entry.tried = true;
        auto model = std::make_shared<ModelData>();
        std::string error;
        if (ModelFile::load(entry.path, name, *model, error))
            entry.model = std::move(model);
        else
            Log::error(error);
    }
    return entry.model;
}

}  // namespace engine
