#pragma once

namespace engine {

/// How much the renderer draws: Low for weak devices (no shadows, simple water, fewer particles),
/// Medium and High add sun shadows and finer detail. Stored by the game under "GraphicsQuality".
enum class RenderQuality { Low = 0, Medium = 1, High = 2 };

/// The quality the renderer uses for the next frame (Medium until set; the game sets it in every
/// scene from the stored choice, else from the program host's default).
RenderQuality renderQuality();

/// Sets the quality; the renderer follows from its next frame on.
void setRenderQuality(RenderQuality quality);

}  // namespace engine
