#pragma once

#include "engine/core/Assets.h"

namespace engine {

/// The renderer's own surface pictures, made from noise (the same pixels every run).
///
/// The terrain's detail: one picture that tiles seamlessly and holds in each channel how much
/// lighter or darker (0.5: neither) one layer is at each texel: red sand (grain over wind
/// ripples), green grass (patches and blades), blue rock (strata broken by cracks), alpha snow
/// (drifts and glints). The renderer colours each layer and blends them, so the terrain needs
/// two samples of one picture.
TextureData makeTerrainDetail(int size);

/// The soft puff particles are drawn with: a round, ragged blot of white on clear that fades to
/// its edge.
TextureData makeParticlePuff(int size);

}  // namespace engine
