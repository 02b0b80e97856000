/*
 * Checks that the scenes and templates use every game component that no other type derives from.
 * The test takes the engine's type names first, registers the game's types on top, and compares
 * what is left with the type names collected from the JSON data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/registerEngine.h"
#include "game/register.h"

namespace {

// Every component type named by a scene object or template, its children included.
void collectTypes(const nlohmann::json& object, std::set<std::string>& types) {
    // Missing "components" or "children" count as empty arrays, which also ends the recursion at
    // the leaves.
    for (const auto& component : object.value("components", nlohmann::json::array()))
        types.insert(component.at("type").get<std::string>());
    for (const auto& child : object.value("children", nlohmann::json::array()))
        collectTypes(child, types);
}

std::set<std::string> typesInData() {
    std::set<std::string> types;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(RF_DATA_DIR) + "/" + folder)) {
            if (entry.path().filename() == "list.json")
                continue;
            std::ifstream in(entry.path());
            const nlohmann::json document = nlohmann::json::parse(in);
            // A scene holds an array of root objects, while a template document is itself the root
            // object.
            if (document.contains("objects")) {
                for (const auto& object : document.at("objects"))
                    collectTypes(object, types);
            } else {
                collectTypes(document, types);
            }
        }
    }
    return types;
}

TEST(GameDataCoverage, EveryConcreteGameComponentAppearsInTheScenesOrTemplates) {
    engine::registerEngineTypes();
    // Must be filled before registerGameTypes, since both sets of types share one registry and
    // only this snapshot tells them apart.
    std::set<std::string> engineTypes;
    for (const engine::TypeInfo* type : engine::TypeRegistry::global().all())
        engineTypes.insert(type->name);
    game::registerGameTypes();

    // Bases (abstract or not) serve the components derived from them.
    std::set<std::string> bases;
    // Taking direct bases is enough: if C derives from B and B from A, C adds B and B adds A.
    for (const engine::TypeInfo* type : engine::TypeRegistry::global().all())
        if (const engine::TypeInfo* base = type->base())
            bases.insert(base->name);

    const std::set<std::string> used = typesInData();
    std::vector<std::string> unused;
    int gameTypes = 0;
    for (const engine::TypeInfo* type : engine::TypeRegistry::global().all()) {
        if (engineTypes.count(type->name) || bases.count(type->name))
            continue;
        ++gameTypes;
        if (!used.count(type->name))
            unused.push_back(type->name);
    }
    // Without this floor the test would pass with no game types registered, as unused would be
    // empty.
    EXPECT_GT(gameTypes, 50);
    EXPECT_TRUE(unused.empty()) << ::testing::PrintToString(unused);
}

}  // namespace
