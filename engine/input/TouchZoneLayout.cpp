#include "engine/input/TouchZoneLayout.h"

#include "engine/gui/CanvasLayout.h"

namespace engine {

Rect TouchZoneLayout::zoneRect(int index, int screenWidth, int screenHeight) {
    // Laid out on a 1280 x 720 canvas fitted to the screen: square zones, two stacked in the
    // lower-left corner (backward below forward), three stacked in the lower-right corner (gun,
    // missile, guided missile from the bottom), each group pinned to its corner.
    CanvasLayout layout =
        CanvasLayout::fit({kReferenceWidth, kReferenceHeight},
                          {static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
    constexpr float side = 144, margin = 36, step = 1.15f * side;
    if (index == kForward || index == kBackward) {
        float row = index == kBackward ? 0.0f : 1.0f;
        return layout.place({margin, margin + row * step, side, side}, {0, 0}, {0, 0});
    }
    float row = static_cast<float>(index - kGun);
    return layout.place({kReferenceWidth - margin - side, margin + row * step, side, side}, {1, 0},
                        {1, 0});
}

Vec2 TouchZoneLayout::zoneCenter(int index, int screenWidth, int screenHeight) {
    Rect r = zoneRect(index, screenWidth, screenHeight);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace engine
