#pragma once

#include <memory>

namespace engine {

class Engine;
class PlatformBackend;

/// Adds the platform service with a backend (null: addresses are only recorded).
void installPlatform(Engine& engine, std::unique_ptr<PlatformBackend> backend = nullptr);

}  // namespace engine
