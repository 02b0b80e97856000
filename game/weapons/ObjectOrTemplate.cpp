/*
 * Spawns a copy from a list entry; an entry without a template throws, with the caller's text in
 * the message to show which entry was meant.
 */
#include "game/weapons/ObjectOrTemplate.h"

#include "engine/core/World.h"

namespace game {

engine::GameObject* ObjectOrTemplate::spawn(const engine::Vec3& position,
                                            const engine::Quat& rotation,
                                            const std::string& what) const {
    if (!templ)
        throw engine::MissingReference("MissingReference: " + what + " holds no spawn template");
    return engine::Instantiate(templ, position, rotation);
}

}  // namespace game
