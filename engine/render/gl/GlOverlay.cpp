/*
 * Draws the engine's picture, box and text commands through Dear ImGui. init must succeed before
 * draw: it makes the context, picks a font and starts the SDL and OpenGL backends, noting its
 * progress in flags that the destructor reads. draw opens an ImGui frame, appends the commands in
 * order to the background list, adds the help window when there is help text, and renders the
 * whole. Text is laid out upright first and its vertices are turned afterwards.
 */
#include "engine/render/gl/GlOverlay.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gui/FontFace.h"
#include "engine/render/gl/FontFiles.h"
#include "engine/render/gl/OverlayGeometry.h"

namespace engine::gl {
namespace {

// Size the font atlas is rendered at: big enough that scaled-down texts stay sharp; the size
// the engine's text measurements are kept at.
constexpr float kAtlasFontSize = FontFace::kReferenceSize;

ImU32 packed(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImVec2 im(Vec2 v) {
    return {v.x, v.y};
}

// Turns the vertices added to list since index first about pivot.
void rotateVertices(ImDrawList& list, int first, float degrees, Vec2 pivot) {
    if (degrees == 0)
        return;
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        ImVec2& p = list.VtxBuffer[i].pos;
        p = im(rotateAbout(Vec2(p.x, p.y), degrees, pivot));
    }
}

}  // namespace

// Undoes init in reverse, since the backends need the context to shut down. The separate flags
// cover an init that stopped halfway, such as SDL started but OpenGL not.
GlOverlay::~GlOverlay() {
    if (glStarted_)
        ImGui_ImplOpenGL3_Shutdown();
    if (sdlStarted_)
        ImGui_ImplSDL2_Shutdown();
    if (started_)
        ImGui::DestroyContext();
}

bool GlOverlay::init(SDL_Window* window, void* glContext, ShaderDialect dialect,
                     std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    started_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;
    io.FontGlobalScale = 18.0f / kAtlasFontSize;  // the help panel; game texts set their size
    // The typeface every text is measured with; without its file, an installed font fontconfig
    // picks (texts are then measured by estimate), else ImGui's built-in font.
    const FontFace& face = FontFace::overlay();
    if (face.loaded()) {
        ImFontConfig config;
        // Left at true, ImGui would free memory that belongs to the FontFace.
        config.FontDataOwnedByAtlas = false;  // the engine keeps the bytes for the whole run
        font_ = io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(face.bytes().data()),
                                               int(face.bytes().size()), kAtlasFontSize, &config);
        if (font_)
            fontName_ = std::filesystem::path(face.file()).stem().string();
    }
    // The list is empty when a font is already loaded; otherwise the first file that loads ends
    // the search.
    for (const std::string& file : font_ ? std::vector<std::string>{} : overlayFontFiles()) {
        font_ = io.Fonts->AddFontFromFileTTF(file.c_str(), kAtlasFontSize);
        if (font_) {
            fontName_ = std::filesystem::path(file).stem().string();
            break;
        }
    }
    if (!font_) {
        ImFontConfig config;
        // Half the atlas size is enough here: drawText passes its own pixel size, and ImGui scales
        // the glyphs to it.
        config.SizePixels = kAtlasFontSize / 2;
        font_ = io.Fonts->AddFontDefault(&config);
        fontName_ = "built-in";
    }
    sdlStarted_ = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    // OpenGL is started only after SDL, so glStarted_ alone tells that both run. The version line
    // has to suit the context's GLSL dialect.
    glStarted_ = sdlStarted_ &&
                 ImGui_ImplOpenGL3_Init(dialect == ShaderDialect::Es300 ? "#version 300 es"
                                                                        : "#version 330 core");
    if (!glStarted_) {
        error = "the overlay (Dear ImGui) cannot start on this OpenGL context";
        return false;
    }
    return true;
}

void GlOverlay::draw(const std::vector<DrawCommand>& commands, int width, int height,
                     const std::string& help) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The overlay works in drawable pixels, as the game's screen does.
    ImGuiIO& io = ImGui::GetIO();
    // Must follow the SDL backend's NewFrame, which writes the window's own size and scale here,
    // and precede ImGui::NewFrame, which reads them.
    io.DisplaySize = ImVec2(float(width), float(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();
    // This list lies beneath all ImGui windows, so the help panel covers the game's pictures.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const DrawCommand& command : commands)
        drawCommand(list, command);
    if (!help.empty())
        drawHelp(help, width, height);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Comes after rendering, because the draw data still refers to the texture ids handed out for
    // this frame.
    pictures_.purge();
}

void GlOverlay::drawCommand(ImDrawList& list, const DrawCommand& command) {
    switch (command.kind) {
        case DrawCommand::Kind::Picture: {
            // A picture without a texture is drawn as a box, with its edge and caption.
            if (!command.texture) {
                drawBox(list, command);
                return;
            }
            const OverlayQuad q =
                pictureQuad(command, command.texture->width, command.texture->height);
            // ImGui carries the id as an opaque handle that its OpenGL backend reads back as a
            // texture name.
            const auto id =
                reinterpret_cast<ImTextureID>(std::uintptr_t(pictures_.texture(command.texture)));
            // Two opposite corners describe only an upright rectangle, so a turned picture goes by
            // its four corners and gets no rounding.
            if (command.angle == 0 && command.style.rounding > 0)
                list.AddImageRounded(id, im(q.corners[0]), im(q.corners[2]), im(q.uvs[0]),
                                     im(q.uvs[2]), packed(command.color), command.style.rounding);
            else
                list.AddImageQuad(id, im(q.corners[0]), im(q.corners[1]), im(q.corners[2]),
                                  im(q.corners[3]), im(q.uvs[0]), im(q.uvs[1]), im(q.uvs[2]),
                                  im(q.uvs[3]), packed(command.color));
            if (command.style.outline.a > 0)
                drawEdge(list, q, command.style, command.angle, command.style.outline);
            return;
        }
        case DrawCommand::Kind::Box:
            drawBox(list, command);
            return;
        case DrawCommand::Kind::Text:
            drawText(list, command);
            return;
    }
}

void GlOverlay::drawBox(ImDrawList& list, const DrawCommand& command) {
    const OverlayQuad q = pictureQuad(command, 0, 0);
    const BoxStyle& style = command.style;
    if (command.angle == 0 && style.rounding > 0)
        list.AddRectFilled(im(q.corners[0]), im(q.corners[2]), packed(command.color),
                           style.rounding);
    else
        list.AddQuadFilled(im(q.corners[0]), im(q.corners[1]), im(q.corners[2]), im(q.corners[3]),
                           packed(command.color));
    // Without a visible outline the edge is black at half the box's opacity: a box of alpha 0.6
    // gets an edge of 0.3.
    drawEdge(list, q, style, command.angle,
             style.outline.a > 0 ? style.outline : Color{0, 0, 0, 0.5f * command.color.a});
    if (!command.text.empty()) {
        // The copy keeps the rectangle, angle and pivot, so the caption turns with the box. Its
        // colour is replaced, as text in the fill colour would not stand out.
        DrawCommand caption = command;
        caption.alignment = TextAnchor::MiddleCenter;
        caption.color = Color{};
        drawText(list, caption);
    }
}

void GlOverlay::drawEdge(ImDrawList& list, const OverlayQuad& q, const BoxStyle& style, float angle,
                         const Color& color) {
    // outlineWidth counts only with a visible outline; the default edge is one pixel wide.
    const float width = style.outline.a > 0 ? style.outlineWidth : 1.0f;
    if (angle == 0 && style.rounding > 0) {
        // Inset by half the line so the edge keeps inside the box.
        const ImVec2 inset(width / 2, width / 2);
        // The radius shrinks with the inset to keep the curves parallel: rounding 10 and width 4
        // give an inset of 2 and a radius of 8. A line too thick for the rounding gets square
        // corners.
        list.AddRect(ImVec2(q.corners[0].x + inset.x, q.corners[0].y + inset.y),
                     ImVec2(q.corners[2].x - inset.x, q.corners[2].y - inset.y), packed(color),
                     std::max(0.0f, style.rounding - width / 2), 0, width);
        return;
    }
    list.AddQuad(im(q.corners[0]), im(q.corners[1]), im(q.corners[2]), im(q.corners[3]),
                 packed(color), width);
}

void GlOverlay::drawText(ImDrawList& list, const DrawCommand& command) {
    if (command.text.empty())
        return;
    const float size = float(command.fontSize > 0 ? command.fontSize : 14);
    const char* begin = command.text.c_str();
    const char* end = begin + command.text.size();
    // The huge width limit and the zero wrap width keep lines from being cut or wrapped; only line
    // breaks in the text start a new line.
    const ImVec2 extent = font_->CalcTextSizeA(size, 1e9f, 0, begin, end);
    const Vec2 corner =
        alignedTextCorner(command.rect, Vec2(extent.x, extent.y), command.alignment);
    // AddText appends to the list, so the vertices from here on are this text with its shadow and
    // outline, and turn as one.
    const int first = list.VtxBuffer.Size;
    // A dark outline and a drop shadow keep light text readable over snow, sand and sky.
    const float offset = std::max(1.0f, size / 16);
    const ImU32 outline = packed(Color{0.02f, 0.04f, 0.08f, 0.55f * command.color.a});
    list.AddText(font_, size, ImVec2(corner.x + offset, corner.y + 1.5f * offset), outline, begin,
                 end);
    // At size 56 the ring is 2 pixels wide and the shadow falls 3.5 right and 5.25 down; small
    // texts keep at least one pixel.
    const float ring = std::max(1.0f, size / 28);
    for (const ImVec2 d : {ImVec2(-ring, 0), ImVec2(ring, 0), ImVec2(0, -ring), ImVec2(0, ring)})
        list.AddText(font_, size, ImVec2(corner.x + d.x, corner.y + d.y), outline, begin, end);
    // Drawn last, so it covers the five dark copies beneath it.
    list.AddText(font_, size, im(corner), packed(command.color), begin, end);
    rotateVertices(list, first, command.angle, command.pivot);
}

void GlOverlay::drawHelp(const std::string& help, int width, int height) {
    // The last argument puts the window's own centre on this point, whatever size the text gives
    // it.
    ImGui::SetNextWindowPos(ImVec2(width * 0.5f, height * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowBgAlpha(0.85f);
    ImGui::Begin("Controls (F1)", nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoInputs);
    // Unlike ImGui::Text, this reads no format codes, so a percent sign in the help is shown as it
    // is.
    ImGui::TextUnformatted(help.c_str());
    ImGui::End();
}

}  // namespace engine::gl
