/*
 * Moves menu panels by resetting the anchor of their spring joint, so the joint pulls the panel
 * across instead of its position being set directly.
 */
#include "game/frontend/SpringAnchor.h"

#include <string>

#include "engine/physics/SpringJoint.h"
#include "game/state/SceneLookup.h"

namespace game {

void setSpringAnchor(engine::GameObject& panel, float x) {
    engine::require(panel.GetComponent<engine::SpringJoint>(),
                    "SpringJoint on \"" + panel.name() + "\"")
        ->anchor = engine::Vec3(x, 0, 0);
}

void setSpringAnchor(std::string_view nameOrPath, float x) {
    setSpringAnchor(requireObject(nameOrPath), x);
}

}  // namespace game
