#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The active scene object at a name or path; throws MissingReference naming it when absent.
engine::GameObject& requireObject(std::string_view nameOrPath);

/// The component of type T on the active object at nameOrPath; throws MissingReference naming
/// what is missing.
template <class T>
T& requireComponent(std::string_view nameOrPath, const char* typeName) {
    return *engine::require(requireObject(nameOrPath).GetComponent<T>(),
                            std::string(typeName) + " on \"" + std::string(nameOrPath) + "\"");
}

/// The component registered as typeName on the active object at nameOrPath.
engine::Component& requireComponentNamed(std::string_view nameOrPath, std::string_view typeName);

}  // namespace game
