/*
 * Turns JSON text into the engine's Value tree in three steps: a nesting check on the raw text,
 * the nlohmann parser, and a recursive conversion. The parser's exceptions for syntax and number
 * range are caught here and become a false result with a one-line message, with line and column
 * where the position is known. readFile just loads the bytes and passes them to parse.
 */
#include "engine/data/JsonReader.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/data/JsonNesting.h"

namespace engine {
namespace {

// Recurses once per nesting level, so it relies on parse having refused text that is too deep.
Value toValue(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            return j.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return j.get<long long>();
        // The parser delivers non-negative integers as unsigned, so a plain 5 arrives here and
        // becomes a long long. Values above LLONG_MAX become double and may lose their lowest
        // digits.
        case nlohmann::json::value_t::number_unsigned: {
            auto u = j.get<unsigned long long>();
            if (u <= static_cast<unsigned long long>(LLONG_MAX))
                return static_cast<long long>(u);
            return static_cast<double>(u);
        }
        case nlohmann::json::value_t::number_float:
            return j.get<double>();
        case nlohmann::json::value_t::string:
            return j.get<std::string>();
        case nlohmann::json::value_t::array: {
            Value::Array out;
            out.reserve(j.size());
            for (const auto& element : j)
                out.push_back(toValue(element));
            return out;
        }
        case nlohmann::json::value_t::object: {
            // {"ref": "Door"} becomes a reference, but {"ref": 3} or an object with a second
            // member stays an ordinary object.
            if (j.size() == 1 && j.begin().value().is_string()) {
                const std::string& key = j.begin().key();
                const auto& name = j.begin().value().get_ref<const std::string&>();
                if (key == "ref")
                    return Value::ref(name);
                if (key == "template")
                    return Value::templ(name);
                if (key == "texture")
                    return Value::texture(name);
                if (key == "clip")
                    return Value::clip(name);
                if (key == "model")
                    return Value::model(name);
            }
            Value::Object out;
            for (auto it = j.begin(); it != j.end(); ++it)
                out.emplace(it.key(), toValue(it.value()));
            return out;
        }
        // JSON null ends up here as a default Value.
        default:
            return Value();
    }
}

// The library's message without its "[json.exception...] parse error at ...: " prefix.
std::string reason(const std::string& what) {
    auto at = what.find("parse error");
    if (at == std::string::npos) {
        auto tag = what.find("] ");
        return tag == std::string::npos ? what : what.substr(tag + 2);
    }
    auto colon = what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// "SOURCE:LINE:COLUMN" of the character at offset in text.
std::string jsonPosition(const std::string& text, const std::string& source, std::size_t offset) {
    // Lines and columns count from 1, and columns count bytes. For "{\n  x" and offset 4, the line
    // break at 1 sets lineStart to 2, giving 2:3. The offset may equal the text's length but not
    // exceed it.
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return source + ":" + std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

}  // namespace

bool JsonReader::parse(const std::string& text, const std::string& source, Value& out,
                       std::string& error) {
    // Has to come before parsing, since toValue has no depth limit of its own.
    if (const std::size_t deep = jsonTooDeepAt(text); deep != std::string::npos) {
        error = jsonPosition(text, source, deep) + ": nested deeper than " +
                std::to_string(kMaxJsonDepth) + " arrays and objects";
        return false;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts the characters read up to and including the offending one.
        const std::size_t offending =
            e.byte > 0 ? std::min<std::size_t>(e.byte - 1, text.size()) : 0;
        // Text that ends too early is placed just past its last character.
        error = jsonPosition(text, source, offending) + ": JSON syntax error: " + reason(e.what());
        return false;
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond the range of double ("1e999"); the parser gives no position for it.
        error = source + ": JSON number out of range: " + reason(e.what());
        return false;
    }
    // Written only after a successful parse, so out keeps its old content on failure.
    out = toValue(j);
    return true;
}

bool JsonReader::readFile(const std::string& path, const std::string& source, Value& out,
                          std::string& error) {
    // Binary mode leaves line endings untranslated, so reported columns match the bytes of the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = source + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), source, out, error);
}

}  // namespace engine
