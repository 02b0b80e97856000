#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ModelData.h"

namespace engine {

/// The model files a run may draw, by name, and the models read from them. Only names that
/// were added reach a file. A model is read when it is first asked for and kept; a file that
/// cannot be read is reported once in the error log and gives no model.
class ModelLibrary {
  public:
    /// Makes a model name known with its file (forgetting what was read under that name).
    static void add(const std::string& name, const std::string& path);
    /// Forgets every name and model.
    static void clear();
    /// True when the name is known.
    static bool has(const std::string& name);
    /// The known names, sorted.
    static std::vector<std::string> names();
    /// The model with that name, read on first use; null when unknown or unreadable.
    static std::shared_ptr<const ModelData> get(const std::string& name);
};

}  // namespace engine
