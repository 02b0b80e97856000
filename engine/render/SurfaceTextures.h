#pragma once

#include "engine/core/Assets.h"

namespace engine {

/// The renderer's own surface pictures, made from noise (the same pixels every run): the
/// terrain's ground layers and the soft puff that particles are drawn with.
enum class SurfaceKind { Sand, Grass, Rock, Snow, Puff };

/// A square picture of size x size texels (RGBA, sRGB colours). The terrain layers tile
/// seamlessly; the puff is a round, ragged blot of white on clear that fades to its edge.
TextureData makeSurfaceTexture(SurfaceKind kind, int size);

}  // namespace engine
