/*
 * Names a value's kind in words for messages, going by the kind tag alone; the stored data is
 * never read, so no variant access can fail.
 */
#include "engine/core/Value.h"

namespace engine {

std::string Value::kindName() const {
    switch (kind_) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "boolean";
        case Kind::Int:
            return "integer";
        case Kind::Float:
            // A Float is called "number", while an Int is "integer", although isNumber() accepts
            // both.
            return "number";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
        case Kind::Ref:
            return "object reference";
        case Kind::Template:
            return "template";
        case Kind::Texture:
            return "texture";
        case Kind::Clip:
            return "clip";
        case Kind::Model:
            return "model";
    }
    // Reached only if kind_ holds none of the listed kinds.
    return "value";
}

}  // namespace engine
