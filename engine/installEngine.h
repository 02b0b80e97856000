#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Engine;

/// Adds the engine services a run needs (physics, overlay, ...) in frame-loop order; audio
/// plays through the given backend (a windowed run's sound device; null: silent).
void installEngineSystems(Engine& engine, std::unique_ptr<AudioBackend> audio = nullptr);

}  // namespace engine
