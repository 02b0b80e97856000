#include "engine/render/gl/GlOverlay.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdint>
#include <filesystem>

#include "engine/render/gl/FontFiles.h"
#include "engine/render/gl/OverlayGeometry.h"

namespace engine::gl {
namespace {

// Size the font atlas is rendered at: big enough that scaled-down texts stay sharp.
constexpr float kAtlasFontSize = 40;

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
    // The installed fonts fontconfig picks; without one ImGui's built-in font is used.
    for (const std::string& file : overlayFontFiles()) {
        font_ = io.Fonts->AddFontFromFileTTF(file.c_str(), kAtlasFontSize);
        if (font_) {
            fontName_ = std::filesystem::path(file).stem().string();
            break;
        }
    }
    if (!font_) {
        ImFontConfig config;
        config.SizePixels = kAtlasFontSize / 2;
        font_ = io.Fonts->AddFontDefault(&config);
        fontName_ = "built-in";
    }
    sdlStarted_ = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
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
    io.DisplaySize = ImVec2(float(width), float(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const DrawCommand& command : commands)
        drawCommand(list, command);
    if (!help.empty())
        drawHelp(help, width, height);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    pictures_.purge();
}

void GlOverlay::drawCommand(ImDrawList& list, const DrawCommand& command) {
    switch (command.kind) {
        case DrawCommand::Kind::Picture: {
            if (!command.texture) {
                drawBox(list, command);
                return;
            }
            const OverlayQuad q =
                pictureQuad(command, command.texture->width, command.texture->height);
            const auto id =
                reinterpret_cast<ImTextureID>(std::uintptr_t(pictures_.texture(command.texture)));
            list.AddImageQuad(id, im(q.corners[0]), im(q.corners[1]), im(q.corners[2]),
                              im(q.corners[3]), im(q.uvs[0]), im(q.uvs[1]), im(q.uvs[2]),
                              im(q.uvs[3]), packed(command.color));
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
    list.AddQuadFilled(im(q.corners[0]), im(q.corners[1]), im(q.corners[2]), im(q.corners[3]),
                       packed(command.color));
    const Color edge{0, 0, 0, 0.5f * command.color.a};
    list.AddQuad(im(q.corners[0]), im(q.corners[1]), im(q.corners[2]), im(q.corners[3]),
                 packed(edge));
    if (!command.text.empty()) {
        DrawCommand caption = command;
        caption.alignment = TextAnchor::MiddleCenter;
        caption.color = Color{};
        drawText(list, caption);
    }
}

void GlOverlay::drawText(ImDrawList& list, const DrawCommand& command) {
    if (command.text.empty())
        return;
    const float size = float(command.fontSize > 0 ? command.fontSize : 14);
    const char* begin = command.text.c_str();
    const char* end = begin + command.text.size();
    const ImVec2 extent = font_->CalcTextSizeA(size, 1e9f, 0, begin, end);
    const Vec2 corner =
        alignedTextCorner(command.rect, Vec2(extent.x, extent.y), command.alignment);
    const int first = list.VtxBuffer.Size;
    // A soft shadow keeps light text readable over a bright sky.
    const Color shadow{0, 0, 0, 0.6f * command.color.a};
    const float offset = std::max(1.0f, size / 16);
    list.AddText(font_, size, ImVec2(corner.x + offset, corner.y + offset), packed(shadow), begin,
                 end);
    list.AddText(font_, size, im(corner), packed(command.color), begin, end);
    rotateVertices(list, first, command.angle, command.pivot);
}

void GlOverlay::drawHelp(const std::string& help, int width, int height) {
    ImGui::SetNextWindowPos(ImVec2(width * 0.5f, height * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowBgAlpha(0.85f);
    ImGui::Begin("Controls (F1)", nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoInputs);
    ImGui::TextUnformatted(help.c_str());
    ImGui::End();
}

}  // namespace engine::gl
