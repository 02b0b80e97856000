#include "engine/gui/GUI.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiSystem.h"

namespace engine {
namespace {

Vec2 rotate(Vec2 p, float degrees) {
    float r = degrees * math::kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    // Overlay y points down, so this turns +x towards +y: clockwise on screen.
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

/// The overlay service taking GUI calls now, or null (logged when outside the overlay pass).
GuiSystem* recorder() {
    GuiSystem* gui = GuiSystem::current();
    if (!gui)
        return nullptr;
    if (!gui->recording()) {
        Log::error("GUI functions can only be called from inside OnGUI");
        return nullptr;
    }
    return gui;
}

void fillBox(DrawCommand& c, const Rect& rect, const std::string& text) {
    c.kind = DrawCommand::Kind::Box;
    c.rect = rect;
    c.text = text;
    c.alignment = TextAnchor::MiddleCenter;
}

}  // namespace

Vec2 GuiMatrix::apply(Vec2 p) const {
    return rotate(p - pivot, angle) + pivot + offset;
}

GuiMatrix GuiMatrix::rotatedAbout(float degrees, Vec2 center) const {
    // As p -> R p + t: the new transform is p -> Ra (R p + t - center) + center. It is kept
    // with center as its pivot, the rest going into the offset.
    Vec2 t = pivot + offset - rotate(pivot, angle);
    Vec2 t2 = rotate(t - center, degrees) + center;
    GuiMatrix out;
    out.angle = angle + degrees;
    out.pivot = center;
    out.offset = t2 - center + rotate(center, out.angle);
    if (std::abs(out.offset.x) < 1e-3f && std::abs(out.offset.y) < 1e-3f)
        out.offset = Vec2(0);
    return out;
}

void GUI::DrawTexture(const Rect& rect, const Texture& texture, ScaleMode scaleMode) {
    GuiSystem* gui = recorder();
    if (!gui || !texture)
        return;
    gui->record([&](DrawCommand& c) {
        c.kind = DrawCommand::Kind::Picture;
        c.rect = rect;
        c.texture = texture;
        c.scaleMode = scaleMode;
    });
}

void GUI::Label(const Rect& rect, const std::string& text, int fontSize, TextAnchor alignment) {
    GuiSystem* gui = recorder();
    if (!gui)
        return;
    gui->record([&](DrawCommand& c) {
        c.kind = DrawCommand::Kind::Text;
        c.rect = rect;
        c.text = text;
        c.fontSize = fontSize > 0 ? fontSize : kDefaultFontSize;
        c.alignment = alignment;
    });
}

void GUI::Box(const Rect& rect, const std::string& text, int fontSize) {
    GuiSystem* gui = recorder();
    if (!gui)
        return;
    gui->record([&](DrawCommand& c) {
        fillBox(c, rect, text);
        c.fontSize = fontSize > 0 ? fontSize : kDefaultFontSize;
    });
}

bool GUI::Button(const Rect& rect, const std::string& text) {
    GuiSystem* gui = recorder();
    if (!gui)
        return false;
    gui->record([&](DrawCommand& c) {
        fillBox(c, rect, text);
        c.role = DrawCommand::Role::Button;
    });
    const InputState& input = Engine::current().input();
    if (!input.pointerDown)
        return false;
    // The pointer in overlay pixels, brought back through the overlay transform.
    Vec2 p{input.pointerPosition.x,
           float(Engine::current().screenHeight()) - input.pointerPosition.y};
    const GuiMatrix& m = gui->matrix();
    Vec2 local = rotate(p - m.pivot - m.offset, -m.angle) + m.pivot;
    return rect.contains(local);
}

Color GUI::color() {
    GuiSystem* gui = GuiSystem::current();
    return gui ? gui->color() : Color{};
}

void GUI::setColor(const Color& color) {
    if (GuiSystem* gui = GuiSystem::current())
        gui->setColor(color);
}

GuiMatrix GUI::matrix() {
    GuiSystem* gui = GuiSystem::current();
    return gui ? gui->matrix() : GuiMatrix{};
}

void GUI::setMatrix(const GuiMatrix& matrix) {
    if (GuiSystem* gui = GuiSystem::current())
        gui->setMatrix(matrix);
}

void GUIUtility::RotateAroundPivot(float angle, Vec2 pivot) {
    if (GuiSystem* gui = GuiSystem::current())
        gui->setMatrix(gui->matrix().rotatedAbout(angle, pivot));
}

}  // namespace engine
