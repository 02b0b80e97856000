#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/gui/CanvasLayout.h"
#include "engine/gui/DrawCommand.h"
#include "engine/gui/GUI.h"

namespace engine {

class ScreenTexture;
class ScreenText;
class UIWidget;
class UIButton;
class UICanvas;

/// The overlay service: records the frame's draw commands (screen textures and texts, UI
/// widgets, then every OnGUI, then the services' overlays), routes the primary pointer to UI
/// buttons, and keeps the overlay colour and matrix of the GUI facade.
class GuiSystem : public EngineSystem {
  public:
    /// Pointer routing to buttons (after the input was sampled).
    void frameStart() override;
    /// Clears the list, draws the screen elements and widgets, opens the overlay pass.
    void guiBegin() override;
    /// Each OnGUI starts with a white overlay and no rotation; its drawings are the
    /// component's.
    void beforeOnGUI(Component& component) override;
    bool watchesOnGUI() const override { return true; }

    /// Who draws the next commands: a component, or an engine service by name (a name that
    /// lives as long as the program, like a literal), and the role the pictures and boxes take
    /// that name none themselves.
    struct Drawer {
        const Component* component = nullptr;
        std::string_view service;
        DrawCommand::Role role = DrawCommand::Role::Plain;
    };
    const Drawer& drawer() const { return drawer_; }
    void setDrawer(const Drawer& drawer);

    /// The reference canvas of the UI widgets (the last UICanvas enabled), fitted to the
    /// screen; screen pixels when there is none.
    CanvasLayout layout() const;
    void setCanvas(UICanvas* canvas);
    /// Forgets the canvas if it is this one.
    void clearCanvas(UICanvas* canvas);

    /// The current engine's overlay service, or null when none is installed.
    static GuiSystem* current() {
        return Engine::exists() ? Engine::current().system<GuiSystem>() : nullptr;
    }

    /// The commands recorded for the current (or last) frame, in drawing order.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    /// Who drew one of those commands.
    const DrawnBy& drawnBy(const DrawCommand& command) const { return drawnBy_[command.drawnBy]; }
    /// True between guiBegin and the next frame's start (GUI calls are taken).
    bool recording() const { return recording_; }
    /// Appends a command, built in place: fill(DrawCommand&) sets what is drawn (with its own
    /// colour and role; it records nothing itself), then the current colour, matrix and drawer
    /// are applied.
    template <class Fill>
    void record(Fill&& fill) {
        DrawCommand& command = commands_.emplace_back();
        fill(command);
        applyState(command);
    }
    /// Overlay colour and matrix of the GUI facade.
    Color color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    const GuiMatrix& matrix() const { return matrix_; }
    void setMatrix(const GuiMatrix& matrix) { matrix_ = matrix; }
    /// Resets colour and matrix.
    void resetState();

    /// Screen elements and widgets announce themselves while active and enabled.
    void add(ScreenTexture* element);
    void remove(ScreenTexture* element);
    void add(ScreenText* element);
    void remove(ScreenText* element);
    void add(UIWidget* widget);
    void remove(UIWidget* widget);

    /// The topmost pressable button under a screen point (pixels, origin bottom-left), or null.
    UIButton* buttonAt(Vec2 screenPoint) const;
    /// The button under the pointer since the last frame start, or null.
    UIButton* hoveredButton() const { return hovered_.get(); }

  private:
    // Applies the current colour, matrix and drawer to a command just filled in.
    void applyState(DrawCommand& command);
    // The drawer's entry of the frame's drawer list, added when it first draws.
    std::uint32_t drawnByNow() { return drawerEntry_ != kNoEntry ? drawerEntry_ : addDrawnBy(); }
    std::uint32_t addDrawnBy();

    std::vector<DrawCommand> commands_;
    // The frame's drawers are the first drawnByCount_ entries; the ones after keep their
    // strings' storage for later frames.
    std::vector<DrawnBy> drawnBy_;
    std::size_t drawnByCount_ = 0;
    // The current drawer's entry, or kNoEntry while it has drawn nothing since it took over.
    static constexpr std::uint32_t kNoEntry = ~std::uint32_t{0};
    std::uint32_t drawerEntry_ = kNoEntry;
    // In drawing order: the objects' creation order, then the order of components on an object.
    std::vector<ScreenTexture*> textures_;
    std::vector<ScreenText*> texts_;
    std::vector<UIWidget*> widgets_;
    std::vector<UIButton*> buttons_;  // the widgets that are buttons, in drawing order
    Ref<UIButton> hovered_;
    Ref<UICanvas> canvas_;
    Drawer drawer_;
    Color color_;
    GuiMatrix matrix_;
    bool recording_ = false;
    long long lastFrame_ = -1;
};

}  // namespace engine
