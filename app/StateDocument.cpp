/*
 * Builds the JSON state document of a run and converts engine values for it. Areas register a
 * function per member in a shared table, and build calls them all on the given runner, so each
 * call gives a new document. toJson, tidyNumber and jsonText keep the values and their text
 * readable and stable.
 */
#include "app/StateDocument.h"

#include <charconv>
#include <map>

#include "app/GameRunner.h"

namespace app {
namespace {

std::map<std::string, StateDocument::Section>& sections() {
    static std::map<std::string, StateDocument::Section> table;
    return table;
}

}  // namespace

void StateDocument::addSection(const std::string& name, Section section) {
    sections()[name] = std::move(section);
}

nlohmann::json StateDocument::build(const GameRunner& runner) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [name, section] : sections())
        document[name] = section(runner);
    return document;
}

std::string jsonText(const nlohmann::json& value, int indent) {
    // The default error handler would throw on a string that is not UTF-8. Valid characters
    // outside ASCII are written as they are, not as escapes.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

double tidyNumber(double value) {
    char text[32];
    // Goes through text: the float nearest 0.1 is written as "0.1" and read back as the double
    // 0.1. to_chars adds no terminating zero, so written.ptr marks the end for from_chars.
    auto written = std::to_chars(text, text + sizeof text, static_cast<float>(value));
    double tidy = value;
    std::from_chars(text, written.ptr, tidy);
    return tidy + 0.0;  // no "-0"
}

nlohmann::json toJson(const engine::Value& value) {
    using Kind = engine::Value::Kind;
    switch (value.kind()) {
        case Kind::Null:
            return nullptr;
        case Kind::Bool:
            return value.asBool();
        case Kind::Int:
            return value.asInt();
        case Kind::Float:
            return tidyNumber(value.asNumber());
        case Kind::String:
        case Kind::Ref:
        case Kind::Template:
        case Kind::Texture:
        case Kind::Clip:
        case Kind::Model:
            return value.asString();
        case Kind::Array: {
            nlohmann::json out = nlohmann::json::array();
            for (const engine::Value& element : value.asArray())
                out.push_back(toJson(element));
            return out;
        }
        case Kind::Object: {
            nlohmann::json out = nlohmann::json::object();
            for (const auto& [key, member] : value.asObject())
                out[key] = toJson(member);
            return out;
        }
    }
    // Reached only by a kind that has no case above.
    return nullptr;
}

}  // namespace app
