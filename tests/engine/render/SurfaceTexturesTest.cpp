/*
 * Checks two generated RGBA pictures by reading single bytes out of them: a terrain detail that
 * must repeat exactly and tile, and a particle puff that must fade out before its corners.
 */
#include "engine/render/SurfaceTextures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr int kSize = 64;

int channel(const TextureData& t, int x, int y, int c) {
    // Rows lie one after another, four bytes a pixel: at width 64, alpha of (32, 32) is byte (32 *
    // 64 + 32) * 4 + 3 = 8323.
    return t.rgba[(std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4 + std::size_t(c)];
}

TEST(SurfaceTextures, TheTerrainDetailIsTheSameEveryRunAndTilesWithoutASeam) {
    const TextureData detail = makeTerrainDetail(kSize);
    ASSERT_EQ(detail.width, kSize);
    ASSERT_EQ(detail.rgba.size(), std::size_t(kSize * kSize * 4));
    EXPECT_EQ(makeTerrainDetail(kSize).rgba, detail.rgba);
    // Across the wrap (last column to first, last row to first) each layer changes no more than
    // between two neighbours inside the picture.
    for (int c = 0; c < 4; ++c) {
        int inside = 0, across = 0;
        for (int i = 0; i < kSize; ++i) {
            inside = std::max(inside, std::abs(channel(detail, kSize / 2, i, c) -
                                               channel(detail, kSize / 2 + 1, i, c)));
            across = std::max(
                {across, std::abs(channel(detail, kSize - 1, i, c) - channel(detail, 0, i, c)),
                 std::abs(channel(detail, i, kSize - 1, c) - channel(detail, i, 0, c))});
        }
        // The slack allows for noise: an inside step of 10 permits 46 across the wrap, and a flat
        // layer still gets 19.
        EXPECT_LE(across, std::max(inside, 1) * 3 + 16) << "channel " << c;
    }
}

TEST(SurfaceTextures, ThePuffIsOpaqueInTheMiddleAndClearAtTheCorners) {
    const TextureData puff = makeParticlePuff(kSize);
    EXPECT_GT(channel(puff, kSize / 2, kSize / 2, 3), 200);
    EXPECT_EQ(channel(puff, 0, 0, 3), 0);
    EXPECT_EQ(channel(puff, kSize - 1, kSize - 1, 3), 0);
    EXPECT_EQ(channel(puff, kSize / 2, kSize / 2, 0), 255);
}

}  // namespace
}  // namespace engine
