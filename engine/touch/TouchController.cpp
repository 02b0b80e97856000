#include "engine/touch/TouchController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gui/CanvasLayout.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"

namespace engine {
namespace {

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
    if (input.pointerHeld || input.pointerDown || input.pointerUp)
        points_.push_back(input.pointerPosition);
}

void TouchController::UpdateController() {
    layOut();
    for (TouchZone& zone : zones_) {
        zone.fingers_ = static_cast<int>(std::count_if(
            points_.begin(), points_.end(), [&](Vec2 p) { return zone.rect.contains(p); }));
        zone.pressed_ = zone.fingers_ > 0;
    }
}

void TouchController::DrawControls() {
    if (!isActiveAndEnabled())
        return;
    float screenWidth = static_cast<float>(Engine::current().screenWidth());
    float screenHeight = static_cast<float>(Engine::current().screenHeight());
    // Captions grow with the zones.
    int captionSize =
        CanvasLayout::fit({TouchZoneLayout::kReferenceWidth, TouchZoneLayout::kReferenceHeight},
                          {screenWidth, screenHeight})
            .fontSize(kCaptionSize);
    Color before = GUI::color();
    GuiSystem* gui = GuiSystem::current();
    GuiSystem::Drawer drawer;
    if (gui) {
        drawer = gui->drawer();
        gui->setDrawer({this, "", DrawCommand::Role::Zone});
    }
    for (const TouchZone& zone : zones_) {
        Rect r{zone.rect.x, screenHeight - zone.rect.y - zone.rect.height, zone.rect.width,
               zone.rect.height};
        GUI::setColor(zone.pressed_ ? pressedColor : releasedColor);
        std::size_t i = static_cast<std::size_t>(zone.index);
        if (i < zoneTextures.size() && zoneTextures[i])
            GUI::DrawTexture(r, zoneTextures[i]);
        else
            GUI::Box(r, zone.label, captionSize);
    }
    GUI::setColor(before);
    if (gui)
        gui->setDrawer(drawer);
}

TouchZone* TouchController::GetZone(int index) {
    return validIndex(index) ? &zones_[static_cast<std::size_t>(index)] : nullptr;
}

bool TouchController::ZonePressed(int index) {
    TouchZone* zone = GetZone(index);
    return zone && zone->PressedThisFrame();
}

void TouchController::Reflect(TypeBuilder<TouchController>& t) {
    t.field("zoneTextures", &TouchController::zoneTextures)
        .field("releasedColor", &TouchController::releasedColor)
        .field("pressedColor", &TouchController::pressedColor)
        .method("InitController", &TouchController::InitController)
        .method("PollController", &TouchController::PollController)
        .method("UpdateController", &TouchController::UpdateController)
        .method("DrawControls", &TouchController::DrawControls);
}

}  // namespace engine
