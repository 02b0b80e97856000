#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

/// Class-wide run state that the front end fills and the game reads; its instances do nothing.
/// The values live for the whole program run and survive scene loads.
class GlobalEngine : public engine::Component {
  public:
    /// Sound effects on.
    static inline bool soundEnable = true;
    /// Music on.
    static inline bool musicEnable = true;
    /// Highest unlocked map as the menus see it.
    static inline std::int32_t maxLevel = 0;
    /// Number of the mission being played, 1 to 30.
    static inline std::int32_t currentScene = 0;

    /// Registers the type for scene data (it has no instance fields).
    static void Reflect(engine::TypeBuilder<GlobalEngine>& t);
    /// Puts the class-wide values back to their program-start values (tests).
    static void resetClassState();
};

}  // namespace game
