/*
 * Checks how smaller versions of a texture are made. MipLevel::Halved turns one RGBA byte image
 * into the next smaller one, and MipLevel::Of reaches a given level of a texture, where level zero
 * is the full size. The inputs are small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Render/MipLevel.h"
#include "engine/Render/Texture.h"

namespace {

using Engine::MipLevel;

TEST(MipLevelTest, APixelIsTheAlphaWeightedMeanOfTheFourItCovers) {
    // One opaque red texel among three clear black ones: a quarter-covered red, not a dark red.
    const std::vector<uint8_t> edge = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The alpha is 255 / 4 = 63.75, rounded to 64. The clear texels have no weight in the colour,
    // so red stays 255.
    EXPECT_EQ(MipLevel::Halved(edge, 2, 2), (std::vector<uint8_t>{255, 0, 0, 64}));
    const std::vector<uint8_t> mixed = {200, 0, 0, 255, 0, 100, 0, 255, 0, 0, 40, 255, 0, 0, 0, 255};
    // With equal alpha the weighted mean is the plain one: 200 / 4, 100 / 4 and 40 / 4.
    EXPECT_EQ(MipLevel::Halved(mixed, 2, 2), (std::vector<uint8_t>{50, 25, 10, 255}));
    const std::vector<uint8_t> clear(16, 0);
    // All weights are zero here, so the mean has nothing to divide by and the result must be
    // clear.
    EXPECT_EQ(MipLevel::Halved(clear, 2, 2), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(MipLevelTest, OddSizesRoundUpAndTheLastRowAndColumnStandForTheirMissingNeighbours) {
    // 3 x 1: white, white, red.
    const std::vector<uint8_t> row = {255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255};
    // The second pixel covers only the red texel, which is repeated for the missing column and
    // row, so it neither darkens nor fades.
    EXPECT_EQ(MipLevel::Halved(row, 3, 1), (std::vector<uint8_t>{255, 255, 255, 255, 255, 0, 0, 255}));
}

TEST(MipLevelTest, LevelsHalveUntilOnePixelAndLevelZeroIsTheTextureItself) {
    const auto texture = Engine::Texture::Filled(5, 3, {0, 0, 1, 1});
    const MipLevel full = MipLevel::Of(*texture, 0);
    EXPECT_EQ(&full.Pixels(), &texture->Pixels()) << "no copy";
    // Each side is halved and rounded up: 5 x 3, 3 x 2, 2 x 1, 1 x 1. Levels past the last one,
    // such as 8, stay at 1 x 1.
    const struct { int level, width, height; } cases[] = {{1, 3, 2}, {2, 2, 1}, {3, 1, 1}, {8, 1, 1}};
    for (const auto& c : cases) {
        const MipLevel level = MipLevel::Of(*texture, c.level);
        EXPECT_EQ(level.Width(), c.width) << c.level;
        EXPECT_EQ(level.Height(), c.height) << c.level;
        ASSERT_EQ(level.Pixels().size(), static_cast<size_t>(c.width * c.height * 4)) << c.level;
        EXPECT_EQ(level.Pixels()[2], 255) << "a plain colour stays itself";
        EXPECT_EQ(level.Pixels()[3], 255);
    }
}

}  // namespace
