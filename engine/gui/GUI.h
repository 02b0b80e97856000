#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/gui/DrawCommand.h"

namespace engine {

/// The overlay transform: a rotation of angle degrees (clockwise on screen) about pivot, then a
/// shift, in overlay pixels. Composed rotations about different pivots stay exact.
struct GuiMatrix {
    /// Rotation in degrees, clockwise on screen.
    float angle = 0;
    /// Centre of the rotation.
    Vec2 pivot{0};
    /// Shift applied after the rotation (nonzero only when rotations cancel about different
    /// pivots).
    Vec2 offset{0};
    /// Maps an overlay point.
    Vec2 apply(Vec2 p) const;
    /// This transform followed by a rotation of degrees about a pivot.
    GuiMatrix rotatedAbout(float degrees, Vec2 center) const;
    bool operator==(const GuiMatrix&) const = default;
};

/// The overlay pass for game code, usable inside OnGUI (and engine services' overlay steps).
/// Rectangles are overlay pixels with the origin top-left; Screen::width()/height() give the
/// size. Each call records one DrawCommand with the current colour and matrix.
class GUI {
  public:
    /// Draws a picture in a rectangle (an empty picture draws nothing).
    static void DrawTexture(const Rect& rect, const Texture& texture,
                            ScaleMode scaleMode = ScaleMode::StretchToFill);
    /// Draws a text in a rectangle; fontSize 0 takes the default size.
    static void Label(const Rect& rect, const std::string& text, int fontSize = 0,
                      TextAnchor alignment = TextAnchor::UpperLeft);
    /// Draws a box with a caption; fontSize 0 takes the default size.
    static void Box(const Rect& rect, const std::string& text = "", int fontSize = 0);
    /// Draws a button; true in the frame the primary pointer went down inside it.
    static bool Button(const Rect& rect, const std::string& text);
    /// The overlay colour (tints everything drawn after).
    static Color color();
    static void setColor(const Color& color);
    /// The overlay transform.
    static GuiMatrix matrix();
    static void setMatrix(const GuiMatrix& matrix);
    /// Default text size in pixels.
    static constexpr int kDefaultFontSize = 14;
};

/// Overlay helpers.
class GUIUtility {
  public:
    /// Rotates everything drawn after by angle degrees (clockwise on screen) about pivot, on top
    /// of the current overlay transform.
    static void RotateAroundPivot(float angle, Vec2 pivot);
};

}  // namespace engine
