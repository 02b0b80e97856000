#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

/// How a picture fills its rectangle.
enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

/// Where a text sits relative to its position or inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// One recorded overlay drawing: what the GL backend draws and tests read. Rectangles are
/// overlay pixels with the origin top-left. The rotation turns the drawing by angle degrees
/// about pivot (overlay pixels); a positive angle turns clockwise on screen.
struct DrawCommand {
    /// What is drawn.
    enum class Kind { Picture, Text, Box };
    Kind kind = Kind::Picture;
    /// What a picture or box is to the player: plain, a button, a slider or a touch zone.
    enum class Role { Plain, Button, Slider, Zone };
    Role role = Role::Plain;
    /// Who drew it: the path of the drawing component's object ("" for an engine service) and
    /// the component's (or service's) type name.
    std::string object;
    std::string component;
    /// Where, in overlay pixels (origin top-left).
    Rect rect;
    /// The picture (Picture; may be empty for a plain box).
    Texture texture;
    /// The text (Text, Box).
    std::string text;
    /// Text size in pixels.
    int fontSize = 14;
    /// Text placement inside rect.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Picture fitting.
    ScaleMode scaleMode = ScaleMode::StretchToFill;
    /// Tint (multiplies the picture or the text colour).
    Color color;
    /// Part of a picture shown from its left edge (0..1; image fill).
    float fill = 1;
    /// Rotation in degrees about pivot, clockwise on screen.
    float angle = 0;
    /// Centre of the rotation in overlay pixels.
    Vec2 pivot{0};
};

}  // namespace engine
