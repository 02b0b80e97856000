#pragma once

#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Arg.h"
#include "engine/core/World.h"

namespace app {

/// The objects a TARGET names: an object path (active objects first, then inactive ones),
/// tag:TAG (every active object with the tag) or type:TYPE (every object with a component of
/// that type). Throws ScriptError when a path names no object.
std::vector<engine::GameObject*> findTargets(engine::World& world, const std::string& target);

/// "" when word is an ARG: a JSON literal (number, string, true, false) or @NAME.
std::string checkArgument(const ScriptWord& word);
/// True when word is @NAME.
bool isObjectArgument(const ScriptWord& word);
/// The call argument of a checked JSON-literal ARG word.
engine::Arg literalArgument(const ScriptWord& word);
/// The call argument of an ARG word; @NAME is found by path, else by name, inactive objects
/// included. Throws ScriptError when no object has that name.
engine::Arg readArgument(engine::World& world, const ScriptWord& word);

}  // namespace app
