/*
 * Returns the RF_VERSION macro, which must expand to a string.
 */
#include "app/Version.h"

namespace app {

const char* gameVersion() {
    return RF_VERSION;
}

}  // namespace app
