/*
 * Keeps one process-wide quality in an atomic, so one thread may set it while another reads it.
 */
#include "engine/render/RenderQuality.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<RenderQuality> currentRenderQuality{RenderQuality::Medium};
}

RenderQuality renderQuality() {
    return currentRenderQuality.load(std::memory_order_relaxed);
}

void setRenderQuality(RenderQuality quality) {
    currentRenderQuality.store(quality, std::memory_order_relaxed);
}

}  // namespace engine
