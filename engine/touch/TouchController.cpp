/*
 * Turns fingers and the primary pointer into pressed or released states for five screen zones, and
 * draws those zones. The calls belong in this order within a frame: PollController collects
 * points, UpdateController places the zones and counts the points in each, then ZonePressed and
 * DrawControls read the result. The point list carries the data from poll to update, so an update
 * without a fresh poll judges the old points again. Zone rectangles have their origin at the
 * bottom left, and drawing flips them to a top-left origin.
 */
#include "engine/touch/TouchController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/CanvasLayout.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/TextMetrics.h"
#include "engine/gui/UIDrawing.h"

namespace engine {
namespace {

// In zone index order. layOut assigns entry i to a std::string, so a zone added without a label
// here would hand it a null pointer.
constexpr const char* kLabels[TouchController::kZoneCount] = {"FWD", "BACK", "GUN", "MSL", "GMSL"};

}  // namespace

bool TouchController::validIndex(int index) const {
    if (index >= 0 && index < kZoneCount)
        return true;
    Log::error("TouchController: no zone " + std::to_string(index) + " (zones are 0 to 4)");
    return false;
}

void TouchController::layOut() {
    int width = Engine::current().screenWidth();
    int height = Engine::current().screenHeight();
    for (int i = 0; i < kZoneCount; ++i) {
        zones_[i].index = i;
        zones_[i].label = kLabels[i];
        zones_[i].rect = TouchZoneLayout::zoneRect(i, width, height);
    }
}

void TouchController::InitController() {
    layOut();
    points_.clear();
    for (TouchZone& zone : zones_) {
        zone.pressed_ = false;
        zone.fingers_ = 0;
    }
}

void TouchController::PollController() {
    // Emptied before the active check, so a disabled component leaves no points and the next
    // update releases its zones.
    points_.clear();
    if (!isActiveAndEnabled())
        return;
    const InputState& input = Engine::current().input();
    // Every finger of the frame counts, the ones lifted in it included: a release inside the
    // frame does not yet count as released.
    for (const Touch& touch : input.touches) {
        if (touch.phase != Touch::Phase::Canceled)
            points_.push_back(touch.position);
    }
    // The pointer adds its own point beside the touches: with one of each in a zone, fingers_ is
    // 2.
    if (input.pointerHeld || input.pointerDown || input.pointerUp)
        points_.push_back(input.pointerPosition);
}

void TouchController::UpdateController() {
    // Placing the zones first makes the test below use the current screen size, even after a
    // resize.
    layOut();
    for (TouchZone& zone : zones_) {
        zone.fingers_ = static_cast<int>(std::count_if(
            points_.begin(), points_.end(), [&](Vec2 p) { return zone.rect.contains(p); }));
        zone.pressed_ = zone.fingers_ > 0;
    }
}

void TouchController::drawZone(GuiSystem& gui, const TouchZone& zone, const Rect& panel,
                               float scale, int captionSize) {
    const std::size_t i = static_cast<std::size_t>(zone.index);
    BoxStyle style;
    // At scale 0.5 a radius of 72 is drawn as 36.
    style.rounding = i < cornerRadius.size() ? cornerRadius[i] * scale : 0;
    style.outline = zone.pressed_ ? Color{edgeColor.r, edgeColor.g, edgeColor.b, 1} : edgeColor;
    style.outlineWidth = std::max(1.0f, 2 * scale);
    drawPicture(gui, panel, nullptr, zone.pressed_ ? pressedColor : releasedColor, 1,
                DrawCommand::Role::Zone, style);
    // The icon in the upper half, the caption below it; without an icon the caption in the
    // middle.
    Rect caption = panel;
    if (i < zoneTextures.size() && zoneTextures[i]) {
        // In a panel 200 high the icon is 88 square and spans 24 to 112, and the caption spans 120
        // to 180, so the two stay apart.
        const float side = 0.44f * panel.height;
        drawPicture(
            gui, {panel.x + (panel.width - side) / 2, panel.y + 0.12f * panel.height, side, side},
            zoneTextures[i], Color{}, 1);
        caption = {panel.x, panel.y + 0.6f * panel.height, panel.width, 0.3f * panel.height};
    }
    drawCaption(gui, caption, zone.label, captionSize, captionFits_[i]);
}

void TouchController::DrawControls() {
    GuiSystem* gui = GuiSystem::current();
    if (!gui || !isActiveAndEnabled())
        return;
    float screenWidth = static_cast<float>(Engine::current().screenWidth());
    float screenHeight = static_cast<float>(Engine::current().screenHeight());
    // Corners, edges and captions grow with the zones.
    const CanvasLayout layout =
        CanvasLayout::fit({TouchZoneLayout::kReferenceWidth, TouchZoneLayout::kReferenceHeight},
                          {screenWidth, screenHeight});
    const int captionSize = layout.fontSize(kCaptionSize);
    // Color and drawer are state of the shared GUI system, saved here and put back after the loop
    // for whatever draws next.
    const Color before = gui->color();
    const GuiSystem::Drawer drawer = gui->drawer();
    gui->setDrawer({this, {}, DrawCommand::Role::Plain});
    gui->setColor(Color{});
    for (const TouchZone& zone : zones_) {
        // Flips the vertical axis: on a screen 600 high, a zone at y 50 with height 100 is drawn
        // from 450 to 550, still 50 above the bottom edge.
        Rect r{zone.rect.x, screenHeight - zone.rect.y - zone.rect.height, zone.rect.width,
               zone.rect.height};
        drawZone(*gui, zone, r, layout.scale, captionSize);
    }
    gui->setColor(before);
    gui->setDrawer(drawer);
}

TouchZone* TouchController::GetZone(int index) {
    return validIndex(index) ? &zones_[static_cast<std::size_t>(index)] : nullptr;
}

bool TouchController::ZonePressed(int index) {
    TouchZone* zone = GetZone(index);
    // GetZone gives null for a bad index, which reads as not pressed.
    return zone && zone->PressedThisFrame();
}

void TouchController::Reflect(TypeBuilder<TouchController>& t) {
    t.field("zoneTextures", &TouchController::zoneTextures)
        .field("releasedColor", &TouchController::releasedColor)
        .field("pressedColor", &TouchController::pressedColor)
        .field("edgeColor", &TouchController::edgeColor)
        .field("cornerRadius", &TouchController::cornerRadius)
        .method("InitController", &TouchController::InitController)
        .method("PollController", &TouchController::PollController)
        .method("UpdateController", &TouchController::UpdateController)
        .method("DrawControls", &TouchController::DrawControls);
}

}  // namespace engine
