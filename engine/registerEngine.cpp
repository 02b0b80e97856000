#include "engine/registerEngine.h"

namespace engine {

void registerEngineTypes() {}

}  // namespace engine
