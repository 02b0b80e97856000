#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/gui/DrawCommand.h"

namespace engine::gl {

/// A picture's four corners on screen (overlay pixels, top-left, top-right, bottom-right,
/// bottom-left) and the texture coordinates at each.
struct OverlayQuad {
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs;
};

/// Turns a point by degrees (clockwise on screen, overlay y down) about pivot.
Vec2 rotateAbout(Vec2 point, float degrees, Vec2 pivot);

/// Where a picture of width x height pixels lands for a command: its scale mode (stretch,
/// crop, fit), the filled part from the left edge, then its rotation. Pictures are stored
/// bottom row first, so the top of the quad samples v = 1.
OverlayQuad pictureQuad(const DrawCommand& command, int pictureWidth, int pictureHeight);

/// The top-left corner of a text block of size inside rect for an anchor.
Vec2 alignedTextCorner(const Rect& rect, Vec2 size, TextAnchor anchor);

}  // namespace engine::gl
