#pragma once

namespace app {

/// Adds the state section "overlay": what the last overlay pass drew, in drawing order.
void addOverlaySection();

}  // namespace app
