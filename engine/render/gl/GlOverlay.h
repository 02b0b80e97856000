#pragma once

#include <string>
#include <vector>

#include "engine/gui/DrawCommand.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/OverlayGeometry.h"

struct SDL_Window;
struct ImFont;
struct ImDrawList;

namespace engine::gl {

/// Draws the frame's recorded overlay commands (pictures, rotated pictures, texts, boxes)
/// through Dear ImGui over the 3D view, and the controls help panel on request.
class GlOverlay {
  public:
    GlOverlay() = default;
    GlOverlay(const GlOverlay&) = delete;
    GlOverlay& operator=(const GlOverlay&) = delete;
    ~GlOverlay();

    /// Starts ImGui on the window's GL context of a shading dialect; false with error.
    bool init(SDL_Window* window, void* glContext, ShaderDialect dialect, std::string& error);
    /// Draws the commands over a screen of width x height pixels; a non-empty help text is
    /// shown as a panel on top.
    void draw(const std::vector<DrawCommand>& commands, int width, int height,
              const std::string& help);
    /// Name of the font texts are drawn with.
    const std::string& fontName() const { return fontName_; }

  private:
    void drawCommand(ImDrawList& list, const DrawCommand& command);
    void drawText(ImDrawList& list, const DrawCommand& command);
    void drawBox(ImDrawList& list, const DrawCommand& command);
    // The edge line of a box or picture.
    void drawEdge(ImDrawList& list, const OverlayQuad& quad, const BoxStyle& style, float angle,
                  const Color& color);
    void drawHelp(const std::string& help, int width, int height);

    GlResources pictures_{false};
    ImFont* font_ = nullptr;
    std::string fontName_;
    bool started_ = false;
    bool sdlStarted_ = false;
    bool glStarted_ = false;
};

}  // namespace engine::gl
