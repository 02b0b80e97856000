#pragma once

namespace engine {

/// How much the renderer draws: Low for weak devices (no shadows, simple water, fewer particles),
/// Medium and High add sun shadows and finer detail. Stored by the game under "GraphicsQuality".
enum class RenderQuality { Low = 0, Medium = 1, High = 2 };

/// The quality a device starts with while the player has chosen none: Low in the browser, whose
/// WebGL is often a phone's or a software one, Medium elsewhere.
#ifdef __EMSCRIPTEN__
inline constexpr RenderQuality kDefaultRenderQuality = RenderQuality::Low;
#else
inline constexpr RenderQuality kDefaultRenderQuality = RenderQuality::Medium;
#endif

/// The quality the renderer uses for the next frame (kDefaultRenderQuality until set).
RenderQuality renderQuality();

/// Sets the quality; the renderer follows from its next frame on.
void setRenderQuality(RenderQuality quality);

}  // namespace engine
