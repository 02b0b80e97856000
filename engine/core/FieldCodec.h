/*
 * Converts fields between their C++ type and Value, through a FieldCodec specialisation picked at
 * compile time from the field's type. check judges a Value and returns an empty string or the
 * reason it is refused. assign stores the Value without repeating that judgement, so it has to
 * follow a successful check. read turns the field back into a Value. Vectors delegate to the codec
 * of their element type, while templates and references ask the FieldContext about names and
 * paths.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

/// What the scene loader offers fields while it checks and fills them.
class FieldContext {
  public:
    virtual ~FieldContext() = default;
    /// Checks that path names an object of the scene (or template) being read and, when
    /// componentType is set, that it carries a component of that type; "" when fine, else why not.
    virtual std::string checkObject(const std::string& path,
                                    const std::type_info* componentType) = 0;
    /// The created object at path (only called after a successful check).
    virtual GameObject* object(const std::string& path) = 0;
    /// True when a spawn template of that name exists.
    virtual bool templateExists(const std::string& name) = 0;
};

/// Path of an object from its root ("A/B/C"), for the state document.
std::string objectPath(const GameObject& object);
/// Finds a component of the given type on an object (nullptr when none).
Component* findComponentOfType(GameObject& object, const std::type_info& type);

/// Names of an enum's values for scene data; filled by TypeRegistry::addEnum.
template <class E>
struct EnumNames {
    // One table per enum type, shared by the whole program. While it is empty, the enum codec
    // refuses each value, so names must be registered before scene data is checked.
    static inline std::vector<std::pair<std::string, int>> table;
};

/// How one field type is checked, assigned from and read back as a Value. Specialise it for a
/// new field type (beside the type) to make it usable in scene data.
template <class M, class Enable = void>
struct FieldCodec;

namespace codec {
inline std::string expected(const char* what, const Value& v) {
    return std::string("expected ") + what + ", got " + v.kindName();
}
// Returns "" only for an array of exactly count numbers that fit a float. The text in what names
// the expected form: a wrong length with "[x, y]" starts "expected [x, y], got", a non-number
// element gives "expected [x, y] of numbers".
std::string checkNumbers(const Value& v, std::size_t count, const char* what);
// Does no checking of its own: v must be an array with an element i that is a number in float
// range, which checkNumbers establishes.
float number(const Value& v, std::size_t i);
/// True when a number is finite and within float range (beyond, the conversion is undefined).
bool fitsFloat(double number);
}  // namespace codec

template <>
struct FieldCodec<bool> {
    static std::string check(const Value& v, FieldContext&) {
        return v.kind() == Value::Kind::Bool ? "" : codec::expected("true or false", v);
    }
    static void assign(bool& m, const Value& v, FieldContext&) { m = v.asBool(); }
    static Value read(const bool& m) { return m; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static std::string check(const Value& v, FieldContext&) {
        // A Float counts as an integer when it has no fraction: 3.0 passes, 3.5 fails because its
        // floor is 3. NaN fails too, being unequal to itself. Infinity equals its own floor and is
        // stopped by the range test below.
        const bool whole =
            v.kind() == Value::Kind::Int ||
            (v.kind() == Value::Kind::Float && std::floor(v.asNumber()) == v.asNumber());
        if (!whole)
            return codec::expected("an integer", v);
        // Out of the field's range the conversion would be undefined.
        if (v.asNumber() < static_cast<double>(std::numeric_limits<M>::min()) ||
            v.asNumber() > static_cast<double>(std::numeric_limits<M>::max()))
            return "the number is out of the field's range";
        return "";
    }
    // Goes through asNumber because check lets whole Floats in as well as Ints, so 3.0 is stored
    // as 3.
    static void assign(M& m, const Value& v, FieldContext&) { m = static_cast<M>(v.asNumber()); }
    static Value read(const M& m) { return static_cast<long long>(m); }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static std::string check(const Value& v, FieldContext&) {
        if (!v.isNumber())
            return codec::expected("a number", v);
        // The limit is that of float whatever M is, so 1e39 is refused for a double field too.
        return codec::fitsFloat(v.asNumber()) ? "" : "the number is out of the field's range";
    }
    static void assign(M& m, const Value& v, FieldContext&) { m = static_cast<M>(v.asNumber()); }
    static Value read(const M& m) { return static_cast<double>(m); }
};

template <>
struct FieldCodec<std::string> {
    static std::string check(const Value& v, FieldContext&) {
        return v.kind() == Value::Kind::String ? "" : codec::expected("a string", v);
    }
    static void assign(std::string& m, const Value& v, FieldContext&) { m = v.asString(); }
    static Value read(const std::string& m) { return m; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string check(const Value& v, FieldContext&) {
        // A string must equal a registered name and an Int a registered number. A Float is refused
        // even when whole, unlike in the integer codec.
        for (const auto& [name, number] : EnumNames<E>::table) {
            if ((v.kind() == Value::Kind::String && v.asString() == name) ||
                (v.kind() == Value::Kind::Int && v.asInt() == number))
                return "";
        }
        std::string names;
        // Joins the registered names for the message; the separator is left out before the first,
        // giving "A, B" for two entries.
        for (const auto& entry : EnumNames<E>::table)
            names += (names.empty() ? "" : ", ") + entry.first;
        return "unknown enum value (one of: " + names + ")";
    }
    static void assign(E& m, const Value& v, FieldContext&) {
        // Uses the same match as check. Without a match m keeps its old value, and if several
        // entries match, the last one decides.
        for (const auto& [name, number] : EnumNames<E>::table) {
            if ((v.kind() == Value::Kind::String && v.asString() == name) ||
                (v.kind() == Value::Kind::Int && v.asInt() == number))
                m = static_cast<E>(number);
        }
    }
    static Value read(const E& m) {
        // The first entry with this number supplies the name, so of two names for one number the
        // earlier is written.
        for (const auto& [name, number] : EnumNames<E>::table) {
            if (number == static_cast<int>(m))
                return name;
        }
        // A value missing from the table is written as its number, which check refuses unless that
        // number gets registered.
        return static_cast<int>(m);
    }
};

template <>
struct FieldCodec<Vec2> {
    static std::string check(const Value& v, FieldContext&) {
        return codec::checkNumbers(v, 2, "[x, y]");
    }
    static void assign(Vec2& m, const Value& v, FieldContext&) {
        m = {codec::number(v, 0), codec::number(v, 1)};
    }
    static Value read(const Vec2& m) { return Value::Array{m.x, m.y}; }
};

template <>
struct FieldCodec<Vec3> {
    static std::string check(const Value& v, FieldContext&) {
        return codec::checkNumbers(v, 3, "[x, y, z]");
    }
    static void assign(Vec3& m, const Value& v, FieldContext&) {
        m = {codec::number(v, 0), codec::number(v, 1), codec::number(v, 2)};
    }
    static Value read(const Vec3& m) { return Value::Array{m.x, m.y, m.z}; }
};

/// Colours are [r, g, b] or [r, g, b, a], components 0..1.
template <>
struct FieldCodec<Color> {
    static std::string check(const Value& v, FieldContext&) {
        // Both lengths are legal. Three elements are checked as three, and any other length falls
        // through to the check for four, so that the message shows the full form.
        if (v.kind() == Value::Kind::Array && v.asArray().size() == 3)
            return codec::checkNumbers(v, 3, "[r, g, b, a]");
        return codec::checkNumbers(v, 4, "[r, g, b, a]");
    }
    static void assign(Color& m, const Value& v, FieldContext&) {
        // A missing alpha means opaque: [1, 0, 0] is stored as 1, 0, 0, 1. read writes four
        // components in either case.
        m = {codec::number(v, 0), codec::number(v, 1), codec::number(v, 2),
             v.asArray().size() > 3 ? codec::number(v, 3) : 1.0f};
    }
    static Value read(const Color& m) { return Value::Array{m.r, m.g, m.b, m.a}; }
};

/// Rectangles are [x, y, width, height].
template <>
struct FieldCodec<Rect> {
    static std::string check(const Value& v, FieldContext&) {
        return codec::checkNumbers(v, 4, "[x, y, width, height]");
    }
    static void assign(Rect& m, const Value& v, FieldContext&) {
        m = {codec::number(v, 0), codec::number(v, 1), codec::number(v, 2), codec::number(v, 3)};
    }
    static Value read(const Rect& m) { return Value::Array{m.x, m.y, m.width, m.height}; }
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
    static std::string check(const Value& v, FieldContext&) {
        return codec::checkNumbers(v, 3, "[x, y, z] degrees");
    }
    static void assign(Quat& m, const Value& v, FieldContext&) {
        m = math::fromEuler({codec::number(v, 0), codec::number(v, 1), codec::number(v, 2)});
    }
    static Value read(const Quat& m) {
        // The angles are recomputed from the quaternion, which does not store the ones it was made
        // from, so the same rotation may come back as different numbers.
        Vec3 e = math::toEuler(m);
        return Value::Array{e.x, e.y, e.z};
    }
};

template <>
struct FieldCodec<Texture> {
    // Looks only at the kind of the Value, not at whether a texture of that name exists; null is
    // accepted and means no texture.
    static std::string check(const Value& v, FieldContext&) {
        return v.kind() == Value::Kind::Texture || v.isNull()
                   ? ""
                   : codec::expected("{\"texture\": name}", v);
    }
    static void assign(Texture& m, const Value& v, FieldContext&) {
        m = v.isNull() ? nullptr : Assets::texture(v.asString());
    }
    static Value read(const Texture& m) { return m ? Value::texture(m->name) : Value(); }
};

template <>
struct FieldCodec<AudioClip> {
    static std::string check(const Value& v, FieldContext&) {
        return v.kind() == Value::Kind::Clip || v.isNull() ? ""
                                                           : codec::expected("{\"clip\": name}", v);
    }
    // Null clears the field; otherwise the clip is looked up by name here, at assignment, and not
    // during check.
    static void assign(AudioClip& m, const Value& v, FieldContext&) {
        m = v.isNull() ? nullptr : Assets::clip(v.asString());
    }
    static Value read(const AudioClip& m) { return m ? Value::clip(m->name) : Value(); }
};

template <>
struct FieldCodec<Template> {
    static std::string check(const Value& v, FieldContext& ctx) {
        if (v.isNull())
            return "";
        if (v.kind() != Value::Kind::Template)
            return codec::expected("{\"template\": name}", v);
        // Unlike textures and clips, a template name must be known to the context already at check
        // time.
        return ctx.templateExists(v.asString()) ? "" : "unknown template \"" + v.asString() + "\"";
    }
    static void assign(Template& m, const Value& v, FieldContext&) {
        // Only the name is stored, and null becomes the empty name; nothing is spawned here.
        m = {v.isNull() ? "" : v.asString()};
    }
    static Value read(const Template& m) { return m ? Value::templ(m.name) : Value(); }
};

/// References: {"ref": path} or null. A component reference takes that component of the object.
template <class T>
struct FieldCodec<Ref<T>> {
    // Every object has its own GameObject and Transform, so references to those need only a valid
    // path. Any other T must also be found on the object as a component.
    static constexpr bool kIsComponent =
        !std::is_same_v<T, GameObject> && !std::is_same_v<T, Transform>;
    static std::string check(const Value& v, FieldContext& ctx) {
        if (v.isNull())
            return "";
        if (v.kind() != Value::Kind::Ref)
            return codec::expected("{\"ref\": path}", v);
        return ctx.checkObject(v.asString(), kIsComponent ? &typeid(T) : nullptr);
    }
    static void assign(Ref<T>& m, const Value& v, FieldContext& ctx) {
        if (v.isNull()) {
            m = nullptr;
            return;
        }
        // The referenced object must already exist at this point, so references are assigned after
        // the scene's objects have been created.
        GameObject* object = ctx.object(v.asString());
        if constexpr (std::is_same_v<T, GameObject>) {
            m = object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            m = object ? &object->transform() : nullptr;
        } else {
            // The search returns a Component pointer, which dynamic_cast turns into a T pointer.
            // With several matching components on the object, the first live one is taken.
            m = object ? dynamic_cast<T*>(findComponentOfType(*object, typeid(T))) : nullptr;
        }
    }
    static Value read(const Ref<T>& m) {
        T* target = m.get();
        if (!target)
            return Value();
        if constexpr (std::is_same_v<T, GameObject>) {
            return Value::ref(objectPath(*target));
        } else {
            // The path names the object and not the component; assign finds the component again
            // from the type T.
            return Value::ref(objectPath(target->gameObject()));
        }
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static std::string check(const Value& v, FieldContext& ctx) {
        if (v.kind() != Value::Kind::Array)
            return codec::expected("an array", v);
        for (std::size_t i = 0; i < v.asArray().size(); ++i) {
            // Stops at the first bad element and prefixes its index, counted from 0. Nested
            // vectors stack the prefixes, as in "element 1: element 0: expected an integer".
            std::string error = FieldCodec<E>::check(v.asArray()[i], ctx);
            if (!error.empty())
                return "element " + std::to_string(i) + ": " + error;
        }
        return "";
    }
    static void assign(std::vector<E>& m, const Value& v, FieldContext& ctx) {
        // The array replaces the old contents instead of adding to them.
        m.clear();
        for (const Value& element : v.asArray()) {
            // Each element starts value-initialised, so nothing carries over from the one before.
            E e{};
            FieldCodec<E>::assign(e, element, ctx);
            m.push_back(std::move(e));
        }
    }
    static Value read(const std::vector<E>& m) {
        Value::Array out;
        for (const E& e : m)
            out.push_back(FieldCodec<E>::read(e));
        return out;
    }
};

}  // namespace engine
