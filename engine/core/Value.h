#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A field value of scene data, independent of the file format: what the scene loader hands to
/// a field and what the state document reads back.
class Value {
  public:
    /// What a value holds.
    enum class Kind {
        Null,
        Bool,
        Int,
        Float,
        String,
        Array,
        Object,
        Ref,
        Template,
        Texture,
        Clip,
        Model
    };
    using Array = std::vector<Value>;
    using Object = std::map<std::string, Value>;

    Value() = default;
    Value(bool b) : kind_(Kind::Bool), data_(b) {}
    Value(int i) : kind_(Kind::Int), data_(static_cast<long long>(i)) {}
    Value(long long i) : kind_(Kind::Int), data_(i) {}
    Value(float f) : kind_(Kind::Float), data_(static_cast<double>(f)) {}
    Value(double f) : kind_(Kind::Float), data_(f) {}
    Value(const char* s) : kind_(Kind::String), data_(std::string(s)) {}
    Value(std::string s) : kind_(Kind::String), data_(std::move(s)) {}
    Value(Array a) : kind_(Kind::Array), data_(std::move(a)) {}
    Value(Object o) : kind_(Kind::Object), data_(std::move(o)) {}

    /// A reference to a scene object by path ({"ref": path}).
    static Value ref(std::string path) { return Value(Kind::Ref, std::move(path)); }
    /// A spawn template by name ({"template": name}).
    static Value templ(std::string name) { return Value(Kind::Template, std::move(name)); }
    /// A texture by name ({"texture": name}).
    static Value texture(std::string name) { return Value(Kind::Texture, std::move(name)); }
    /// A sound clip by name ({"clip": name}).
    static Value clip(std::string name) { return Value(Kind::Clip, std::move(name)); }
    /// A model file by name ({"model": name}).
    static Value model(std::string name) { return Value(Kind::Model, std::move(name)); }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool asBool() const { return std::get<bool>(data_); }
    long long asInt() const { return std::get<long long>(data_); }
    /// The number as a double, int or float.
    double asNumber() const {
        return kind_ == Kind::Int ? static_cast<double>(std::get<long long>(data_))
                                  : std::get<double>(data_);
    }
    /// The text of a string, or the path or name of a reference, template, texture,
    /// clip or model.
    const std::string& asString() const { return std::get<std::string>(data_); }
    const Array& asArray() const { return std::get<Array>(data_); }
    const Object& asObject() const { return std::get<Object>(data_); }
    /// Member of an object value, or null.
    const Value* member(const std::string& key) const {
        if (kind_ != Kind::Object)
            return nullptr;
        auto it = asObject().find(key);
        return it == asObject().end() ? nullptr : &it->second;
    }
    /// A short name of the kind for error messages ("number", "string", ...).
    std::string kindName() const;

  private:
    Value(Kind kind, std::string text) : kind_(kind), data_(std::move(text)) {}
    Kind kind_ = Kind::Null;
    std::variant<std::monostate, bool, long long, double, std::string, Array, Object> data_;
};

}  // namespace engine
