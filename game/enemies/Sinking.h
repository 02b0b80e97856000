#pragma once

#include "engine/core/Transform.h"

namespace game {

/// One frame of a dead ship going down: sinks 1.5 units and rolls 5 degrees per second about
/// its forward direction. True once it is below -10 and should be removed.
bool sinkStep(engine::Transform& ship);

}  // namespace game
