#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// The argument of a call by method name (message, delayed call, UI binding, script call):
/// none, or one bool, int, float, string or scene object.
using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

/// Parameter kinds a registered method can take.
enum class ArgKind { None, Bool, Int, Float, String, Object };

/// Name of an argument kind for messages ("int", "scene object", ...).
const char* argKindName(ArgKind kind);

}  // namespace engine
