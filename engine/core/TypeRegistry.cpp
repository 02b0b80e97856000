/*
 * Keeps the descriptions of component types and answers lookups by name or by C++ type. A type
 * stores its base only as a type index, which is resolved through the global registry at each
 * lookup, so bases may be registered after the types that derive from them. Field, method and isA
 * queries climb that chain from the derived type upwards. The other functions word error messages
 * and fit call arguments to a method's parameter kind.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

std::string outOfRange(const Value& value, double least, double most) {
    // The kind is tested first because asNumber() throws on a value that holds no number. NaN
    // fails both comparisons and is reported as out of range.
    if (!value.isNumber() || (value.asNumber() >= least && value.asNumber() <= most))
        return "";
    const auto text = [](double number) {
        char out[32];
        // Prints 10 as "10" and 0.5 as "0.5", without padding zeros.
        std::snprintf(out, sizeof out, "%.15g", number);
        return std::string(out);
    };
    return "expected a number from " + text(least) + " to " + text(most) + ", got " +
           text(value.asNumber());
}

TypeRegistry& TypeRegistry::global() {
    // Built on the first call, so registration can run during static initialization, whatever the
    // order of the source files.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::insert(TypeInfo info) {
    // Each entry has its own heap allocation, so the pointers in both maps, and the reference
    // add() goes on filling, survive growth of types_.
    auto stored = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = stored.get();
    types_.push_back(std::move(stored));
    byName_[raw->name] = raw;
    byType_[raw->type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_)
        out.push_back(t.get());
    return out;
}

const TypeInfo* TypeInfo::base() const {
    // void marks a type that declared no base. A declared but unregistered base also gives null,
    // so climbing the chain stops there.
    if (baseType == std::type_index(typeid(void)))
        return nullptr;
    return TypeRegistry::global().find(baseType);
}

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    // The type's own fields are searched before its bases', so a redeclared name hides the
    // inherited one.
    for (const TypeInfo* t = this; t; t = t->base()) {
        for (const auto& f : t->fields) {
            if (f.name == fieldName)
                return &f;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base()) {
        for (const auto& m : t->methods) {
            if (m.name == methodName)
                return &m;
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const FieldInfo*> out;
    if (const TypeInfo* b = base())
        out = b->allFields();
    for (const auto& f : fields) {
        // A redeclared field replaces the inherited one and takes its place among this type's
        // fields: base a, b and derived b, c give a, then the derived b, then c.
        std::erase_if(out, [&](const FieldInfo* g) { return g->name == f.name; });
        out.push_back(&f);
    }
    return out;
}

bool TypeInfo::isA(std::type_index t) const {
    for (const TypeInfo* info = this; info; info = info->base()) {
        if (info->type == t)
            return true;
    }
    return false;
}

std::string typeNameOf(const std::type_info& type) {
    // The registered name wins over the C++ one, so messages use the name that scene data knows.
    if (const TypeInfo* info = TypeRegistry::global().find(std::type_index(type)))
        return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc, so its result needs free, which also accepts the null
    // of a failed call.
    std::free(demangled);
    auto colon = name.rfind("::");
    // Drops the qualifiers, so "engine::Transform" becomes "Transform".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void throwMissingReference(const std::type_info& type, bool wasAssigned) {
    throw MissingReference(wasAssigned ? "MissingReference: the " + typeNameOf(type) +
                                             " has been destroyed but is still being accessed"
                                       : "UnassignedReference: a " + typeNameOf(type) +
                                             " reference has not been assigned");
}

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "a scene object";
    }
    return "an argument";
}

// Writes out only on success; when it returns false, out still holds its former value.
bool convertArg(const Arg& in, ArgKind kind, Arg& out) {
    switch (kind) {
        case ArgKind::None:
            out = std::monostate{};
            return true;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in))
                return out = *b, true;
            // Any nonzero int counts as true, so 2 converts to true; a float is refused.
            if (auto* i = std::get_if<int>(&in))
                return out = (*i != 0), true;
            return false;
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in))
                return out = *i, true;
            // A float fits only if it survives the trip to int and back: 3.0 becomes 3, while 3.5
            // comes back as 3.0 and is refused.
            if (auto* f = std::get_if<float>(&in);
                f && static_cast<float>(static_cast<int>(*f)) == *f)
                return out = static_cast<int>(*f), true;
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in))
                return out = *f, true;
            // Large ints may be rounded, since a float holds whole numbers exactly only up to
            // 16777216; 16777217 becomes 16777216.
            if (auto* i = std::get_if<int>(&in))
                return out = static_cast<float>(*i), true;
            return false;
        case ArgKind::String:
            if (auto* s = std::get_if<std::string>(&in))
                return out = *s, true;
            return false;
        case ArgKind::Object:
            if (auto* o = std::get_if<Ref<GameObject>>(&in))
                return out = *o, true;
            // A call without an argument is accepted here and passes an empty reference.
            if (std::holds_alternative<std::monostate>(in))
                return out = Ref<GameObject>(), true;
            return false;
    }
    return false;
}

}  // namespace engine
