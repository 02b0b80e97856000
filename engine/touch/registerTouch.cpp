/*
 * Adds TouchController to the global type registry under the name "TouchController".
 */
#include "engine/touch/registerTouch.h"

#include "engine/core/TypeRegistry.h"
#include "engine/touch/TouchController.h"

namespace engine {

void registerTouchTypes() {
    TypeRegistry::global().add<TouchController>("TouchController");
}

}  // namespace engine
