/*
 * Ties UI events to component methods named in text as Type.Method. For scene data, check verifies
 * target, method and argument, and assign then reads the same members without testing them, so it
 * may only follow a check that returned no error. When an event fires, invoke looks up the
 * component and method by name on the live target and converts the argument to the parameter's
 * kind.
 */
#include "engine/gui/UIBinding.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Splits "Type.Method" at its last dot; false when either part is empty.
bool splitMethod(const std::string& method, std::string& type, std::string& name) {
    // The last dot counts: "A.B.Run" gives "A.B" and "Run", while "Run", ".Run" and "A." are
    // refused.
    auto dot = method.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == method.size())
        return false;
    type = method.substr(0, dot);
    name = method.substr(dot + 1);
    return true;
}

/// The argument of scene data; a scene object is filled in at assignment.
std::string argFromValue(const Value& v, Arg& out) {
    switch (v.kind()) {
        case Value::Kind::Null:
            out = std::monostate{};
            return "";
        case Value::Kind::Bool:
            out = v.asBool();
            return "";
        case Value::Kind::Int:
            out = static_cast<int>(v.asInt());
            return "";
        case Value::Kind::Float:
            out = static_cast<float>(v.asNumber());
            return "";
        case Value::Kind::String:
            out = v.asString();
            return "";
        case Value::Kind::Ref:
            // An empty reference is enough for checkMethod to test the argument's kind; the object
            // itself needs the context that assign has.
            out = Ref<GameObject>();
            return "";
        default:
            return "expected none, a bool, a number, a string or {\"ref\": path}, got " +
                   v.kindName();
    }
}

/// The target's path: a plain path or {"ref": path}.
const Value* targetPath(const Value& v) {
    const Value* target = v.member("target");
    if (target && (target->kind() == Value::Kind::String || target->kind() == Value::Kind::Ref))
        return target;
    return nullptr;
}

}  // namespace

std::string UIBinding::checkMethod(const std::string& method, const Arg& arg) {
    std::string typeName, methodName;
    if (!splitMethod(method, typeName, methodName))
        return "method \"" + method + "\" is not of the form Type.Method";
    const TypeInfo* type = TypeRegistry::global().find(typeName);
    if (!type)
        return "unknown component type \"" + typeName + "\" in \"" + method + "\"";
    const MethodInfo* info = type->findMethod(methodName);
    if (!info)
        return typeName + " has no method \"" + methodName + "\"";
    Arg converted;
    // Only whether the conversion works matters here; the converted value is dropped, and invoke
    // converts again.
    if (!convertArg(arg, info->parameter, converted))
        return method + " takes " + argKindName(info->parameter);
    return "";
}

bool UIBinding::invoke() const {
    std::string typeName, methodName;
    splitMethod(method, typeName, methodName);
    // Looked up at each call, since the object may have been destroyed after the binding was
    // assigned.
    GameObject* object = target.get();
    if (!object) {
        Log::error("MissingReference: the target of the UI binding " + method +
                   " has been destroyed or was not assigned");
        return false;
    }
    Component* component = object->GetComponent(typeName);
    const TypeInfo* type = component ? component->typeInfo() : nullptr;
    const MethodInfo* info = type ? type->findMethod(methodName) : nullptr;
    Arg converted;
    // info is null when the component, its type info or the method is missing, so one test covers
    // all three.
    if (!info || !convertArg(arg, info->parameter, converted)) {
        Log::error("UI binding " + method + ": \"" + object->path() + "\" has no " + typeName +
                   " with that method");
        return false;
    }
    World::guarded(*component, methodName.c_str(), [&] { info->call(*component, converted); });
    // True says the call was made through World::guarded, not that the method achieved anything.
    return true;
}

void invokeAll(const std::vector<UIBinding>& bindings) {
    // A handler may change the list (or destroy its owner): run a copy.
    std::vector<UIBinding> copy = bindings;
    // Results are ignored, so a binding that fails does not keep the later ones from running.
    for (const UIBinding& b : copy)
        b.invoke();
}

std::string FieldCodec<UIBinding>::check(const Value& v, FieldContext& ctx) {
    if (v.kind() != Value::Kind::Object)
        return codec::expected("{\"target\": path, \"method\": \"Type.Method\", \"arg\": ...}", v);
    const Value* target = targetPath(v);
    if (!target)
        return "\"target\": expected an object path";
    const Value* method = v.member("method");
    if (!method || method->kind() != Value::Kind::String)
        return "\"method\": expected \"Type.Method\"";
    Arg arg;
    std::string error;
    const Value* argValue = v.member("arg");
    if (argValue) {
        error = argFromValue(*argValue, arg);
        // An argument may be a scene object too; its path is checked without a component type,
        // unlike the target's below.
        if (error.empty() && argValue->kind() == Value::Kind::Ref)
            error = ctx.checkObject(argValue->asString(), nullptr);
        if (!error.empty())
            return "\"arg\": " + error;
    }
    // Must come before the target's check, which uses the result of find without a null test: by
    // then checkMethod has made sure that the type is registered.
    error = UIBinding::checkMethod(method->asString(), arg);
    if (!error.empty())
        return error;
    // The target must carry the component whose method is bound.
    std::string typeName = method->asString().substr(0, method->asString().rfind('.'));
    error = ctx.checkObject(target->asString(), TypeRegistry::global().find(typeName)->cppType);
    return error.empty() ? "" : "\"target\": " + error;
}

void FieldCodec<UIBinding>::assign(UIBinding& m, const Value& v, FieldContext& ctx) {
    m.target = ctx.object(targetPath(v)->asString());
    m.method = v.member("method")->asString();
    // Cleared first, because m may hold an earlier argument and the data may leave "arg" out.
    m.arg = std::monostate{};
    if (const Value* argValue = v.member("arg")) {
        argFromValue(*argValue, m.arg);
        // argFromValue has left only an empty reference for this kind, so it is replaced by the
        // object found at the path.
        if (argValue->kind() == Value::Kind::Ref)
            m.arg = Ref<GameObject>(ctx.object(argValue->asString()));
    }
}

Value FieldCodec<UIBinding>::read(const UIBinding& m) {
    Value::Object out;
    GameObject* target = m.target.get();
    out["target"] = target ? Value::ref(target->path()) : Value();
    out["method"] = m.method;
    // Writes the argument in a form argFromValue takes back: nothing as an empty value, an object
    // as a reference to its path, the rest as plain values. A reference whose object is gone is
    // written like no argument.
    out["arg"] = std::visit(
        [](const auto& a) -> Value {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, std::monostate>) {
                return Value();
            } else if constexpr (std::is_same_v<A, Ref<GameObject>>) {
                GameObject* o = a.get();
                return o ? Value::ref(o->path()) : Value();
            } else {
                return Value(a);
            }
        },
        m.arg);
    return out;
}

}  // namespace engine
