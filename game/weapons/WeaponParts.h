#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

/// Starting distance of a nearest-candidate search (2^31): farther than anything in a scene.
inline constexpr float kSearchStart = 2147483648.0f;

/// Muzzle i of a list; throws MissingReference naming list[i] when it is missing.
engine::Transform& muzzleAt(const std::vector<engine::Ref<engine::Transform>>& muzzles, int i,
                            const std::string& listName);

}  // namespace game
