#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// Reads JSON into a Value tree. An object with the single member "ref", "template", "texture",
/// "clip" or "model" holding a string becomes a reference, template, texture, clip or model value.
class JsonReader {
  public:
    /// Parses text; false with error "SOURCE:LINE:COLUMN: ..." when it is not valid JSON.
    static bool parse(const std::string& text, const std::string& source, Value& out,
                      std::string& error);
    /// Reads a whole file and parses it; false with error naming source when it fails.
    static bool readFile(const std::string& path, const std::string& source, Value& out,
                         std::string& error);
};

}  // namespace engine
