/*
 * Builds the frame's list of overlay commands and passes the pointer to UI buttons. Elements enter
 * the lists through add and stay sorted by creation key, so walking a list draws from back to
 * front. In a new frame frameStart handles the input with recording closed; guiBegin then empties
 * the command list, draws textures, texts and widgets, and leaves recording open for the OnGUI
 * calls. Each command is stamped by applyState with the colour, matrix and drawer of that moment,
 * so setDrawer has to come before the drawing it covers.
 */
#include "engine/gui/GuiSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gui/ScreenText.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/gui/UIButton.h"
#include "engine/gui/UICanvas.h"
#include "engine/gui/UIWidget.h"

namespace engine {
namespace {

/// Drawing order: the objects' creation order, then the order of components on an object.
std::pair<std::uint64_t, std::size_t> creationKey(const Component& c) {
    const auto& list = c.gameObject().components();
    // Found by address, as an object may carry several components of one type. A component not in
    // the list would get the list's length, a place after its siblings.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::shared_ptr<Component>& p) { return p.get() == &c; });
    return {c.gameObject().creationIndex(), static_cast<std::size_t>(it - list.begin())};
}

/// Keeps the list in drawing order: the keys of two items never change places, so an item
/// goes in once at its place.
template <class T>
void insertInDrawingOrder(std::vector<T*>& items, T* item) {
    if (std::find(items.begin(), items.end(), item) != items.end())
        return;
    auto key = creationKey(*item);
    // The binary search relies on the list being sorted by this same key. With items at (3, 0) and
    // (5, 1), a new (5, 0) lands between them.
    auto at = std::upper_bound(items.begin(), items.end(), key, [](const auto& k, const T* other) {
        return k < creationKey(*other);
    });
    items.insert(at, item);
}

template <class T>
void removeFrom(std::vector<T*>& items, T* item) {
    std::erase(items, item);
}

GuiSystem::Drawer drawerOf(const Component* component) {
    return {component, {}, DrawCommand::Role::Plain};
}

Color times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void GuiSystem::frameStart() {
    long long frame = Engine::current().clock().frameCount;
    if (frame == lastFrame_)
        return;  // a suspended frame: no new input
    lastFrame_ = frame;
    recording_ = false;
    const InputState& input = Engine::current().input();
    UIButton* over = buttonAt(input.pointerPosition);
    UIButton* before = hovered_.get();
    if (over != before) {
        // Changed before the handlers run, so a handler that asks for hoveredButton() already gets
        // the new button.
        hovered_ = over;
        if (before)
            invokeAll(before->onPointerExit);
        if (over)
            invokeAll(over->onPointerEnter);
    }
    // The button is looked up again rather than taken from above: the exit and enter handlers may
    // have changed what lies under the pointer.
    if (input.pointerDown) {
        if (UIButton* pressed = buttonAt(input.pointerPosition))
            pressed->Press();
    }
}

void GuiSystem::guiBegin() {
    commands_.clear();
    drawnByCount_ = 0;
    recording_ = true;
    resetState();
    for (ScreenTexture* t : textures_) {
        setDrawer(drawerOf(t));
        t->draw(*this);
    }
    for (ScreenText* t : texts_) {
        setDrawer(drawerOf(t));
        t->draw(*this);
    }
    // Nothing the widgets draw changes the layout: it is found once.
    const CanvasLayout widgetLayout = layout();
    for (UIWidget* w : widgets_) {
        setDrawer(drawerOf(w));
        w->draw(*this, widgetLayout);
    }
    // Without this, drawings made before the next setDrawer would be credited to the last widget.
    setDrawer(drawerOf(nullptr));
    resetState();
}

void GuiSystem::beforeOnGUI(Component& component) {
    resetState();
    setDrawer(drawerOf(&component));
}

void GuiSystem::setDrawer(const Drawer& drawer) {
    drawer_ = drawer;
    // The entry is made at the first command, so a drawer that records nothing takes none. One
    // that is set again later in the frame and draws again gets a second entry.
    drawerEntry_ = kNoEntry;
}

std::uint32_t GuiSystem::addDrawnBy() {
    if (drawnByCount_ == drawnBy_.size())
        drawnBy_.emplace_back();
    // Assigned into a kept entry: no allocation once the strings have grown.
    DrawnBy& entry = drawnBy_[drawnByCount_];
    if (const Component* c = drawer_.component) {
        // Most drawers have the entry they had the frame before: compared, not copied again.
        const std::string& path = c->gameObject().path();
        if (entry.object != path)
            entry.object = path;
        entry.component = c->typeName();
    } else {
        // An empty object path marks a drawing that no component made; the service's name then
        // stands in the component's place.
        entry.object.clear();
        entry.component = drawer_.service;
    }
    drawerEntry_ = static_cast<std::uint32_t>(drawnByCount_++);
    return drawerEntry_;
}

CanvasLayout GuiSystem::layout() const {
    const Engine& engine = Engine::current();
    Vec2 screen{static_cast<float>(engine.screenWidth()),
                static_cast<float>(engine.screenHeight())};
    const UICanvas* canvas = canvas_.get();
    return canvas && canvas->isActiveAndEnabled() ? canvas->layoutFor(screen)
                                                  : CanvasLayout::identity(screen);
}

void GuiSystem::setCanvas(UICanvas* canvas) {
    canvas_ = canvas;
}

void GuiSystem::clearCanvas(UICanvas* canvas) {
    // Another canvas may have taken over since; an older one going away must not drop it.
    if (canvas_.get() == canvas)
        canvas_ = nullptr;
}

void GuiSystem::applyState(DrawCommand& command) {
    command.color = times(color_, command.color);
    // A role the command chose itself wins over the drawer's, and texts never take the drawer's
    // role.
    if (command.role == DrawCommand::Role::Plain && command.kind != DrawCommand::Kind::Text)
        command.role = drawer_.role;
    command.drawnBy = drawnByNow();
    command.angle = matrix_.angle;
    command.pivot = matrix_.pivot;
    if (matrix_.offset != Vec2(0)) {
        // The shift comes after the rotation; moved before it, it shifts the rectangle.
        float r = -matrix_.angle * math::kDeg2Rad;
        // Turning the shift back by the angle lets the later rotation restore it. At 90 degrees an
        // offset of (10, 0) moves the rectangle by (0, -10), which the rotation turns into (10, 0)
        // again.
        Vec2 o = matrix_.offset;
        command.rect.x += std::cos(r) * o.x - std::sin(r) * o.y;
        command.rect.y += std::sin(r) * o.x + std::cos(r) * o.y;
    }
}

void GuiSystem::resetState() {
    color_ = Color{};
    matrix_ = GuiMatrix{};
}

void GuiSystem::add(ScreenTexture* element) {
    insertInDrawingOrder(textures_, element);
}
void GuiSystem::remove(ScreenTexture* element) {
    removeFrom(textures_, element);
}
void GuiSystem::add(ScreenText* element) {
    insertInDrawingOrder(texts_, element);
}
void GuiSystem::remove(ScreenText* element) {
    removeFrom(texts_, element);
}
void GuiSystem::add(UIWidget* widget) {
    insertInDrawingOrder(widgets_, widget);
    if (auto* button = dynamic_cast<UIButton*>(widget))
        insertInDrawingOrder(buttons_, button);
}
void GuiSystem::remove(UIWidget* widget) {
    removeFrom(widgets_, widget);
    // By address: a widget being destroyed no longer casts to its own type.
    std::erase_if(buttons_, [&](UIButton* b) { return static_cast<UIWidget*>(b) == widget; });
}

UIButton* GuiSystem::buttonAt(Vec2 screenPoint) const {
    UIButton* top = nullptr;
    std::pair<std::uint64_t, std::size_t> topKey{0, 0};
    const CanvasLayout buttonLayout = layout();
    for (UIButton* button : buttons_) {
        if (!button->pressable() || !button->screenRect(buttonLayout).contains(screenPoint))
            continue;
        auto key = creationKey(*button);
        // The greatest key is the button drawn last, hence on top: (7, 1) wins over (7, 0) and (6,
        // 3).
        if (!top || key > topKey) {
            top = button;
            topKey = key;
        }
    }
    return top;
}

}  // namespace engine
