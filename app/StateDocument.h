#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Value.h"

namespace app {

class GameRunner;

/// The state document that dump, --dump and expect read: one member per registered section.
class StateDocument {
  public:
    /// Makes the member name of the document.
    using Section = std::function<nlohmann::json(const GameRunner&)>;

    /// Adds (or replaces) a section; each area adds its own.
    static void addSection(const std::string& name, Section section);
    /// The document of the run as it is now.
    static nlohmann::json build(const GameRunner& runner);
};

/// Adds frame, time, realTime, timeScale, scene, store, tags, log and objects.
void addCoreSections();

/// A field value as JSON: references as the path of their object, templates, textures and
/// clips as their names, floats as the shortest text that reads back as the same float.
nlohmann::json toJson(const engine::Value& value);
/// JSON as text (indent < 0: on one line); bytes of strings that are not UTF-8 (a store value
/// another program wrote, say) become U+FFFD.
std::string jsonText(const nlohmann::json& value, int indent = -1);
/// A float-precision number as its shortest decimal (0.1f gives 0.1, not 0.10000000149).
double tidyNumber(double value);

}  // namespace app
