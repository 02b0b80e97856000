/*
 * Turns failed scene lookups into exceptions, so callers get references and need no null test.
 */
#include "game/state/SceneLookup.h"

namespace game {

engine::GameObject& requireObject(std::string_view nameOrPath) {
    return *engine::require(engine::GameObject::Find(nameOrPath),
                            "scene object \"" + std::string(nameOrPath) + "\"");
}

engine::Component& requireComponentNamed(std::string_view nameOrPath, std::string_view typeName) {
    // requireObject throws first, so a missing object is reported as such, not as a missing
    // component.
    return *engine::require(requireObject(nameOrPath).GetComponent(typeName),
                            std::string(typeName) + " on \"" + std::string(nameOrPath) + "\"");
}

}  // namespace game
