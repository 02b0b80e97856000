// Reads arbitrary bytes as a scene document and as a template document, the way --check-data and
// a scene load do: JSON first, then the checks against the type registry and the shipped templates.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/data/JsonReader.h"
#include "engine/registerEngine.h"
#include "game/register.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::registerEngineTypes();
    game::registerGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Value document;
    std::string error;
    if (!engine::JsonReader::parse(text, "fuzz.json", document, error))
        return 0;
    engine::DataLibrary library(RF_DATA_DIR);
    std::vector<std::string> errors;
    engine::ObjectSpec scene;
    engine::SceneReader("fuzz.json", library, errors).readScene(document, scene);
    engine::ObjectSpec templateRoot;
    engine::SceneReader("fuzz.json", library, errors).readTemplate(document, "Fuzz", templateRoot);
    return 0;
}
