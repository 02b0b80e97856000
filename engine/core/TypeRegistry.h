#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/FieldCodec.h"

namespace engine {

/// A registered public field of a component type.
struct FieldInfo {
    std::string name;
    /// "" when the value suits the field, else why not (the scene loader adds where).
    std::function<std::string(const Value&, FieldContext&)> check;
    /// Writes a checked value into the field of a component.
    std::function<void(Component&, const Value&, FieldContext&)> assign;
    /// Reads the field of a component.
    std::function<Value(const Component&)> read;
};

/// A registered named method: no argument, or one bool, int, float, string or scene object.
/// A method that returns a Task starts it as a timed sequence of its component.
/// "" when a number value lies within least..most (other values are not numbers' to judge), else
/// what the range is.
std::string outOfRange(const Value& value, double least, double most);

struct MethodInfo {
    std::string name;
    ArgKind parameter = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
};

/// Everything the engine knows of one component type.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    /// The C++ type (for checks that take a std::type_info).
    const std::type_info* cppType = &typeid(void);
    std::type_index baseType = typeid(void);
    std::uint32_t hooks = 0;
    std::function<std::shared_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// The registered base type, or null.
    const TypeInfo* base() const;
    /// The field with that name here or in a base type.
    const FieldInfo* findField(std::string_view fieldName) const;
    /// The method with that name here or in a base type.
    const MethodInfo* findMethod(std::string_view methodName) const;
    /// Fields of the base types first, then this type's.
    std::vector<const FieldInfo*> allFields() const;
    /// True when this type is t or derives from it through registered bases.
    bool isA(std::type_index t) const;
};

/// Converts an argument to a method's parameter kind; false when it does not fit.
bool convertArg(const Arg& in, ArgKind kind, Arg& out);

template <class T>
class TypeBuilder;

/// The process-wide table of component types, fields and methods. It serves scene loading,
/// messages, delayed calls, sequences started by name and UI bindings.
class TypeRegistry {
  public:
    /// The one registry.
    static TypeRegistry& global();

    /// Registers T under name, with what T::Reflect(TypeBuilder<T>&) declares (if T has one).
    /// Registering the same type again does nothing.
    template <class T>
    void add(const std::string& name);
    /// Registers the names of an enum's values for scene data.
    template <class E>
    void addEnum(const std::string& name, std::vector<std::pair<std::string, int>> values) {
        EnumNames<E>::table = std::move(values);
        enums_.push_back(name);
    }

    /// The type with that name, or null.
    const TypeInfo* find(std::string_view name) const;
    /// The type registered for a C++ type, or null.
    const TypeInfo* find(std::type_index type) const;
    /// Every registered type, in registration order.
    std::vector<const TypeInfo*> all() const;

  private:
    TypeInfo& insert(TypeInfo info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::vector<std::string> enums_;
};

/// Declares a component type's fields, methods and base, in its static Reflect function.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Declares a registered base class (its fields and methods apply to T too).
    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.baseType = typeid(B);
        return *this;
    }

    /// Declares a public field usable in scene data and read by the state document.
    template <class C, class M>
    TypeBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.check = [](const Value& v, FieldContext& ctx) { return FieldCodec<M>::check(v, ctx); };
        f.assign = [member](Component& c, const Value& v, FieldContext& ctx) {
            FieldCodec<M>::assign(static_cast<C&>(c).*member, v, ctx);
        };
        f.read = [member](const Component& c) {
            return FieldCodec<M>::read(static_cast<const C&>(c).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Bounds the number field declared last: a value in scene data outside least..most is an
    /// error (counts that would make a scene take without end, say).
    TypeBuilder& range(double least, double most) {
        FieldInfo& f = info_.fields.back();
        f.check = [inner = std::move(f.check), least, most](const Value& v, FieldContext& ctx) {
            std::string why = inner(v, ctx);
            return why.empty() ? outOfRange(v, least, most) : why;
        };
        return *this;
    }

    /// Declares a method callable by name (messages, delayed calls, UI bindings, scripts).
    template <class C, class R>
    TypeBuilder& method(const char* name, R (C::*fn)()) {
        return add(name, ArgKind::None,
                   [fn](Component& c, const Arg&) { return (static_cast<C&>(c).*fn)(); });
    }
    template <class C, class R, class P>
    TypeBuilder& method(const char* name, R (C::*fn)(P)) {
        using Plain = std::remove_cvref_t<P>;
        constexpr ArgKind kind = kindOf<Plain>();
        return add(name, kind, [fn](Component& c, const Arg& a) {
            return (static_cast<C&>(c).*fn)(argAs<Plain>(a));
        });
    }

  private:
    template <class P>
    static constexpr ArgKind kindOf() {
        if constexpr (std::is_same_v<P, bool>)
            return ArgKind::Bool;
        else if constexpr (std::is_same_v<P, int>)
            return ArgKind::Int;
        else if constexpr (std::is_same_v<P, float>)
            return ArgKind::Float;
        else if constexpr (std::is_same_v<P, std::string>)
            return ArgKind::String;
        else if constexpr (std::is_same_v<P, GameObject*> || std::is_same_v<P, Ref<GameObject>>)
            return ArgKind::Object;
        else
            static_assert(sizeof(P) == 0, "unsupported parameter type for a named method");
    }
    template <class P>
    static P argAs(const Arg& a) {
        if constexpr (std::is_same_v<P, GameObject*>)
            return std::get<Ref<GameObject>>(a).get();
        else
            return std::get<P>(a);
    }
    template <class F>
    TypeBuilder& add(const char* name, ArgKind kind, F fn) {
        MethodInfo m;
        m.name = name;
        m.parameter = kind;
        m.call = [fn](Component& c, const Arg& a) {
            if constexpr (std::is_same_v<decltype(fn(c, a)), Task>) {
                c.StartCoroutine(fn(c, a));
            } else {
                fn(c, a);
            }
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }
    TypeInfo& info_;
};

template <class T>
void TypeRegistry::add(const std::string& name) {
    if (find(std::type_index(typeid(T))))
        return;
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.cppType = &typeid(T);
    info.hooks = hookMaskOf<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    }
    TypeInfo& stored = insert(std::move(info));
    if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) {
        TypeBuilder<T> builder(stored);
        T::Reflect(builder);
    }
}

}  // namespace engine
