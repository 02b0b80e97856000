#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

/// The frame of a box or picture: rounded corners and an edge line.
struct BoxStyle {
    /// Corner radius in overlay pixels (0: square corners).
    float rounding = 0;
    /// Colour of the edge line; alpha 0 draws a faint dark edge on boxes only.
    Color outline{0, 0, 0, 0};
    /// Width of the edge line in overlay pixels.
    float outlineWidth = 1;
    bool operator==(const BoxStyle&) const = default;
};

/// Who drew overlay commands: the path of the drawing component's object ("" for an engine
/// service), as it was when it drew, and the component's (or service's) type name, which lives
/// as long as the program.
struct DrawnBy {
    std::string object;
    std::string_view component;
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
    /// Who drew it: an entry of the frame's drawer list (GuiSystem::drawnBy), which a drawer's
    /// commands share.
    std::uint32_t drawnBy = 0;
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
    /// Corners and edge of a picture or box.
    BoxStyle style;
    /// Part of a picture shown from its left edge (0..1; image fill).
    float fill = 1;
    /// Rotation in degrees about pivot, clockwise on screen.
    float angle = 0;
    /// Centre of the rotation in overlay pixels.
    Vec2 pivot{0};
};

}  // namespace engine
