#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

/// A test case's label as a GoogleTest name: its words (runs of letters, digits and apostrophes),
/// each begun with a capital, e.g. "the field's range" -> "TheFieldsRange", "Sea 1" -> "Sea1".
inline std::string caseName(std::string_view label) {
    std::string name;
    bool wordStart = true;
    for (const char c : label) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\'')
            continue;
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}

/// The name generator of a parameterised suite whose cases carry a `label`.
struct CaseLabel {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return caseName(info.param.label);
    }
};

}  // namespace testsupport
