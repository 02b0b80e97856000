#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/ObjectSpec.h"

namespace engine {

/// The templates a template refers to in its component fields (spawn prefabs and the like, in
/// arrays too), each once, in the order they are written.
std::vector<std::string> referencedTemplates(const ObjectSpec& root);

/// Every cycle of template references among names, each as "A -> B -> A" and found once from
/// its first template in names' order. spec gives a template's checked root, or null.
std::vector<std::string> templateCycles(
    const std::vector<std::string>& names,
    const std::function<const ObjectSpec*(const std::string&)>& spec);

}  // namespace engine
