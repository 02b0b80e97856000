#pragma once

#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// One handler bound to a UI event: a method "Type.Method" of the component Type on the target
/// object, with an optional argument (none, bool, int, float, string or a scene object). Scenes
/// write {"target": path, "method": "Type.Method", "arg": ...}.
struct UIBinding {
    /// The object whose component receives the call.
    Ref<GameObject> target;
    /// "Type.Method".
    std::string method;
    /// The argument passed.
    Arg arg;

    /// Calls the bound method; a missing target, component or method is logged and play goes
    /// on. Returns true when the call was made.
    bool invoke() const;
    /// Checks a "Type.Method" name and argument against the type registry: "" when fine.
    static std::string checkMethod(const std::string& method, const Arg& arg);
};

/// Runs every binding of a list once, in order.
void invokeAll(const std::vector<UIBinding>& bindings);

/// Scene data of a binding; a method that does not exist is an error at load.
template <>
struct FieldCodec<UIBinding> {
    static std::string check(const Value& v, FieldContext& ctx);
    static void assign(UIBinding& m, const Value& v, FieldContext& ctx);
    static Value read(const UIBinding& m);
};

}  // namespace engine
