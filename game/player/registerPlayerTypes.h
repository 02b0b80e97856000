#pragma once

namespace game {

/// Registers the gunship and its displays.
void registerPlayerTypes();

}  // namespace game
