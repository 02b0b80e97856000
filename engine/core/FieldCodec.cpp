/*
 * Implements the shared codec helpers: finding a component by runtime type and checking number
 * arrays before they are narrowed to float.
 */
#include "engine/core/FieldCodec.h"

#include <cmath>
#include <limits>

#include "engine/core/TypeRegistry.h"

namespace engine {

std::string objectPath(const GameObject& object) {
    return object.path();
}

Component* findComponentOfType(GameObject& object, const std::type_info& type) {
    for (const auto& c : object.components()) {
        if (c->destroyed())
            continue;
        if (c->typeInfo() && c->typeInfo()->isA(std::type_index(type)))
            return c.get();
        // Through a reference, typeid gives the dynamic type, so an exact match is found even for
        // a component without registered type info.
        const Component& component = *c;
        if (std::type_index(typeid(component)) == std::type_index(type))
            return c.get();
    }
    return nullptr;
}

namespace codec {

std::string checkNumbers(const Value& v, std::size_t count, const char* what) {
    if (v.kind() != Value::Kind::Array || v.asArray().size() != count)
        return expected(what, v);
    for (const Value& e : v.asArray()) {
        if (!e.isNumber())
            return std::string("expected ") + what + " of numbers";
        if (!fitsFloat(e.asNumber()))
            return "a number is out of the field's range";
    }
    return "";
}

bool fitsFloat(double number) {
    // NaN and infinities fail isfinite; 1e39 is finite but fails the second test, as float ends
    // near 3.4e38.
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

float number(const Value& v, std::size_t i) {
    return static_cast<float>(v.asArray()[i].asNumber());
}

}  // namespace codec
}  // namespace engine
