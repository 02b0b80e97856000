/*
 * Converts canvas rectangles and text sizes to screen pixels with a single scale that fit chooses
 * and place and fontSize apply.
 */
#include "engine/gui/CanvasLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// One axis: the low and high edges each keep their scaled distance to their anchor.
void placeOnAxis(float low, float size, float anchorLow, float anchorHigh, float screen,
                 float reference, float scale, float& outLow, float& outSize) {
    float newLow = anchorLow * screen + scale * (low - anchorLow * reference);
    float newHigh = anchorHigh * screen + scale * (low + size - anchorHigh * reference);
    outLow = newLow;
    outSize = newHigh - newLow;
}

}  // namespace

CanvasLayout CanvasLayout::fit(Vec2 reference, Vec2 screen) {
    // A reference size without area would mean dividing by zero, so it counts as no canvas.
    if (reference.x <= 0 || reference.y <= 0)
        return identity(screen);
    // The smaller ratio wins: 800x600 on 1600x900 gives min(2, 1.5) = 1.5.
    return {screen, reference, std::min(screen.x / reference.x, screen.y / reference.y)};
}

CanvasLayout CanvasLayout::identity(Vec2 screen) {
    return {screen, screen, 1};
}

Rect CanvasLayout::place(const Rect& rect, Vec2 anchorMin, Vec2 anchorMax) const {
    Rect out;
    // At that scale, x 350 and width 100 anchored at 0.5 become x 800 - 75 = 725 and width 150.
    placeOnAxis(rect.x, rect.width, anchorMin.x, anchorMax.x, screen.x, reference.x, scale, out.x,
                out.width);
    placeOnAxis(rect.y, rect.height, anchorMin.y, anchorMax.y, screen.y, reference.y, scale, out.y,
                out.height);
    return out;
}

int CanvasLayout::fontSize(int size) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

}  // namespace engine
