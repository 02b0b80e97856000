/*
 * Turns the words of a script line into engine objects and call arguments. checkArgument judges a
 * word by its form alone, without a world, while readArgument and findTargets look objects up in
 * the world they are given. A path or @NAME that names nothing ends in a ScriptError.
 */
#include "app/ScriptTargets.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "app/ScriptCommands.h"
#include "engine/core/TypeRegistry.h"

namespace app {
namespace {

bool literal(const ScriptWord& word, nlohmann::json& out) {
    try {
        // The raw text still has its quotes, so "5" is read as a string and 5 as a number.
        out = nlohmann::json::parse(word.raw);
    } catch (const nlohmann::json::parse_error&) {
        return false;
    }
    // null, arrays and objects are valid JSON but no arguments.
    return out.is_number() || out.is_string() || out.is_boolean();
}

}  // namespace

std::vector<engine::GameObject*> findTargets(engine::World& world, const std::string& target) {
    std::vector<engine::GameObject*> found;
    // A tag or type that matches nothing gives an empty list; only the path form below throws.
    if (target.starts_with("tag:"))
        return world.findWithTag(target.substr(4));
    if (target.starts_with("type:")) {
        const std::string type = target.substr(5);
        for (const auto& object : world.objects()) {
            if (!object->destroyed() && object->GetComponent(type))
                found.push_back(object.get());
        }
        return found;
    }
    engine::GameObject* object = world.find(target);
    if (!object)
        object = world.findIncludingInactive(target);
    if (!object)
        throw ScriptError("no object \"" + target + "\"");
    found.push_back(object);
    return found;
}

bool isObjectArgument(const ScriptWord& word) {
    // A quoted "@Name" stays a plain string.
    return !word.quoted && word.text.starts_with("@");
}

std::string checkArgument(const ScriptWord& word) {
    if (isObjectArgument(word))
        return word.text.size() > 1 ? "" : "\"@\" needs an object name";
    nlohmann::json value;
    if (!literal(word, value))
        return "\"" + word.raw +
               "\" is no argument: a number, a \"quoted string\", true, false or @OBJECT";
    if (value.is_number_integer() &&
        (value.get<long long>() < INT_MIN || value.get<long long>() > INT_MAX))
        return "\"" + word.raw + "\" is out of the range of an int";
    return "";
}

engine::Arg literalArgument(const ScriptWord& word) {
    nlohmann::json value;
    // The result is not tested: the word must have passed checkArgument. Otherwise value may still
    // be null, and the string conversion at the end throws.
    literal(word, value);
    if (value.is_boolean())
        return value.get<bool>();
    // is_number is true for integers too, so this test comes first: 3 becomes an int, 3.0 a float.
    if (value.is_number_integer())
        return static_cast<int>(value.get<long long>());
    if (value.is_number())
        return value.get<float>();
    return value.get<std::string>();
}

engine::Arg readArgument(engine::World& world, const ScriptWord& word) {
    if (!isObjectArgument(word))
        return literalArgument(word);
    const std::string name = word.text.substr(1);
    engine::GameObject* object = world.findIncludingInactive(name);
    if (!object)
        throw ScriptError("no object \"" + name + "\" for " + word.text);
    return engine::Ref<engine::GameObject>(object);
}

}  // namespace app
