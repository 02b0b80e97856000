#pragma once

#include <memory>

namespace engine {

class Engine;
class AudioBackend;

/// Registers the audio component types (source, listener).
void registerAudioTypes();
/// Adds the audio service with a backend (null: the null backend).
void installAudio(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);

}  // namespace engine
