/*
 * Registers the basic sections of the state document: clock values, scene, settings store, tag
 * counts, log lines and world objects. Each section is a function that receives the GameRunner and
 * builds its JSON from the state at the time of the call, changing nothing in the game. The
 * objects section nests the others' helpers: objects calls objectState for each live object, which
 * calls componentState for each live component, with uniqueKey keeping equal names apart.
 */
#include <variant>

#include "app/GameRunner.h"
#include "app/StateDocument.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace app {
namespace {

nlohmann::json vec3(const engine::Vec3& v) {
    return {tidyNumber(v.x), tidyNumber(v.y), tidyNumber(v.z)};
}

// A key not used yet: key itself, else key#2, key#3, ...
std::string uniqueKey(const nlohmann::json& object, const std::string& key) {
    // Numbering follows the order of insertion: three entries named Wheel become Wheel, Wheel#2
    // and Wheel#3. The key must be chosen before the entry is added, or the later one would
    // overwrite the earlier.
    if (!object.contains(key))
        return key;
    for (int n = 2;; ++n) {
        std::string numbered = key + "#" + std::to_string(n);
        if (!object.contains(numbered))
            return numbered;
    }
}

nlohmann::json componentState(const engine::Component& component) {
    // The inner braces form a key and value pair, which makes this a JSON object; with one pair of
    // braces it would be an array of two items.
    nlohmann::json state = {{"enabled", component.enabled()}};
    // A component without type information still appears, with its enabled state alone.
    if (const engine::TypeInfo* type = component.typeInfo()) {
        for (const engine::FieldInfo* field : type->allFields())
            state[field->name] = toJson(field->read(component));
    }
    return state;
}

nlohmann::json objectState(const engine::GameObject& object) {
    nlohmann::json components = nlohmann::json::object();
    for (const auto& component : object.components()) {
        // Destroyed components are skipped before a key is chosen, so they use up no number.
        if (!component->destroyed())
            components[uniqueKey(components, component->typeName())] = componentState(*component);
    }
    return {{"active", object.activeSelf()},
            {"tag", object.tag()},
            {"position", vec3(object.transform().position())},
            {"euler", vec3(object.transform().eulerAngles())},
            {"components", components}};
}

nlohmann::json objects(const GameRunner& runner) {
    // Starts as an explicit object because a default JSON value is null; an empty world then gives
    // {}.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& object : runner.engine().world().objects()) {
        // Inactive objects are not filtered out here; objectState records their own active flag
        // instead.
        if (!object->destroyed())
            out[uniqueKey(out, object->path())] = objectState(*object);
    }
    return out;
}

nlohmann::json storeEntries(const GameRunner& runner) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& entry : runner.store().entries()) {
        // Integers stay JSON numbers. Whatever is not an int must hold a string, since std::get
        // throws for another alternative.
        if (const int* number = std::get_if<int>(&entry.value))
            out[entry.key] = *number;
        else
            out[entry.key] = std::get<std::string>(entry.value);
    }
    return out;
}

// Every tag seen in this run, so a tag whose objects are all gone reads 0.
nlohmann::json tags(const GameRunner& runner) {
    nlohmann::json out = nlohmann::json::object();
    for (const std::string& tag : runner.seenTags())
        out[tag] = runner.engine().world().countWithTag(tag);
    return out;
}

}  // namespace

void addCoreSections() {
    // The functions capture nothing and get the runner as an argument, so registration needs no
    // running game.
    StateDocument::addSection("frame",
                              [](const GameRunner& r) { return r.engine().clock().frameCount; });
    StateDocument::addSection(
        "time", [](const GameRunner& r) { return tidyNumber(r.engine().clock().time); });
    StateDocument::addSection(
        "realTime", [](const GameRunner& r) { return tidyNumber(r.engine().clock().realTime); });
    StateDocument::addSection(
        "timeScale", [](const GameRunner& r) { return tidyNumber(r.engine().clock().timeScale); });
    StateDocument::addSection("scene", [](const GameRunner& r) {
        return nlohmann::json{{"name", r.engine().activeSceneName()},
                              {"index", r.engine().activeSceneIndex()}};
    });
    StateDocument::addSection("store", storeEntries);
    StateDocument::addSection("tags", tags);
    StateDocument::addSection(
        "log", [](const GameRunner&) { return nlohmann::json(engine::Log::lastLines(500)); });
    StateDocument::addSection("objects", objects);
}

}  // namespace app
