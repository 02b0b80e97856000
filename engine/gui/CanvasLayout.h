#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Maps rectangles laid out on a reference canvas to the screen. The canvas is fitted inside the
/// screen (one scale for both axes, so nothing is stretched or cut), and each rectangle keeps
/// its scaled distance to the anchors it is pinned to: an anchor is a point of the screen in
/// fractions of its size, (0, 0) the lower-left corner, (1, 1) the upper-right one. Equal
/// minimum and maximum anchors pin a rectangle to one point; different ones stretch it between
/// them. Pixels with the origin bottom-left.
struct CanvasLayout {
    /// Screen size in pixels.
    Vec2 screen{0};
    /// Size of the canvas the rectangles were laid out on.
    Vec2 reference{0};
    /// Pixels on screen per canvas pixel.
    float scale = 1;

    /// The canvas of a reference size fitted to a screen.
    static CanvasLayout fit(Vec2 reference, Vec2 screen);
    /// No canvas: rectangles are screen pixels.
    static CanvasLayout identity(Vec2 screen);

    /// A canvas rectangle on screen.
    Rect place(const Rect& rect, Vec2 anchorMin, Vec2 anchorMax) const;
    /// A canvas text size on screen (at least 1).
    int fontSize(int size) const;
};

}  // namespace engine
