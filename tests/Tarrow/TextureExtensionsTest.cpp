/*
 * Checks resizing and sprite creation on tiny grey pictures whose results can be worked out by
 * hand. Grey builds a texture from rows listed bottom first, the resize runs on it, and RedRows
 * turns the result back into the same layout, so input and expected rows read alike.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Tarrow/Utilities/TextureExtensions.h"

using Tarrow::TextureExtensions;
using Mode = Tarrow::TextureExtensions::ImageFilterMode;

namespace {

// Grey levels of a one-channel picture given bottom row first, as the resize indexes it.
std::shared_ptr<Engine::Texture> Grey(int width, const std::vector<std::vector<int>>& rowsFromBottom) {
    // The pixel buffer starts with the top row, hence the loop from the last row down. All rows
    // need the same width, and values must fit 0 to 255 because the cast would wrap them.
    const int height = static_cast<int>(rowsFromBottom.size());
    std::vector<uint8_t> pixels;
    for (int row = height - 1; row >= 0; --row) {
        for (int value : rowsFromBottom[row]) {
            const auto v = static_cast<uint8_t>(value);
            pixels.insert(pixels.end(), {v, v, v, 255});
        }
    }
    return Engine::Texture::Create(width, height, std::move(pixels));
}

// Red channel per pixel, bottom row first.
std::vector<std::vector<int>> RedRows(const Engine::Texture& texture) {
    std::vector<std::vector<int>> rows;
    // Walks the buffer from its last row, which is the bottom one. Pixels take four bytes, so in a
    // 2x2 picture the bottom left red value sits at (1 * 2 + 0) * 4 = 8.
    for (int y = texture.Height() - 1; y >= 0; --y) {
        std::vector<int> row;
        for (int x = 0; x < texture.Width(); ++x)
            row.push_back(texture.Pixels()[(static_cast<size_t>(y) * texture.Width() + x) * 4]);
        rows.push_back(row);
    }
    return rows;
}

TEST(TextureExtensionsTest, SizesRoundHalfToEven) {
    auto source = Grey(5, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
    const struct {
        float scale;
        int width, height;
    } cases[] = {{0.5f, 2, 2}, {1.5f, 8, 4}, {0.3f, 2, 1}, {0.0f, 0, 0}, {2.0f, 10, 6}};
    for (const auto& c : cases) {
        auto resized = TextureExtensions::ResizeTexture(*source, Mode::Nearest, c.scale);
        EXPECT_EQ(resized->Width(), c.width) << c.scale;   // 2.5 -> 2, 7.5 -> 8, 1.5 -> 2
        EXPECT_EQ(resized->Height(), c.height) << c.scale;  // 1.5 -> 2, 4.5 -> 4, 0.9 -> 1
    }
    EXPECT_THROW(TextureExtensions::ResizeTexture(*source, Mode::Nearest, -1.0f), std::invalid_argument);
    // 5 * 1e9 is more than a 32-bit int can hold, so the size is refused, as a negative one is. A
    // scale of 0 is valid and gives an empty texture.
    EXPECT_THROW(TextureExtensions::ResizeTexture(*source, Mode::Nearest, 1e9f), std::invalid_argument);
}

// The step between source points is source width over result width, here 3 / 2 = 1.5. Using 1 /
// 0.67 = 1.49 instead would round to column 1 and give 20 in place of 30.
TEST(TextureExtensionsTest, NearestRoundsHalvesToEvenAndClampsAtTheLastColumn) {
    // 3 -> 2 wide: source x 0 and 1.5, which rounds to 2.
    EXPECT_EQ(RedRows(*TextureExtensions::ResizeTexture(*Grey(3, {{10, 20, 30}, {40, 50, 60}}), Mode::Nearest,
                                                        0.67f)),
              (std::vector<std::vector<int>>{{10, 30}}));
    // 2 -> 6 wide: x 5 lies at 1.67, rounded to 2, beyond the last column.
    EXPECT_EQ(RedRows(*TextureExtensions::ResizeTexture(*Grey(2, {{10, 20}}), Mode::Nearest, 3.0f)),
              (std::vector<std::vector<int>>{{10, 10, 20, 20, 20, 20}, {10, 10, 20, 20, 20, 20},
                                             {10, 10, 20, 20, 20, 20}}));
}

// Second row, second value: the bottom row mixes to 50 and the top row to 120, and halfway between
// them lies 85.
TEST(TextureExtensionsTest, BilinearMixesAlongXThenYFromTheBottomLeft) {
    // 2x2 -> 4x4: source points 0, 0.5, 1, 1.5 on each axis; beyond the last column it repeats.
    auto source = Grey(2, {{0, 100}, {200, 40}});
    EXPECT_EQ(RedRows(*TextureExtensions::ResizeTexture(*source, Mode::Biliner, 2.0f)),
              (std::vector<std::vector<int>>{{0, 50, 100, 100},
                                             {100, 85, 70, 70},
                                             {200, 120, 40, 40},
                                             {200, 120, 40, 40}}));
}

TEST(TextureExtensionsTest, AverageTakesTheMeanOfTheCoveredBlock) {
    // The upper bound is exclusive. The last value covers columns 1 and 2 of rows 1 and 2: (30 +
    // 120 + 210 + 0) / 4 = 90.
    auto source = Grey(4, {{0, 10, 100, 110}, {20, 30, 120, 130}, {200, 210, 0, 0}, {220, 230, 0, 4}});
    // Destination x 0 lies at source 0: columns from floor(-1), raised to 0, up to ceil(1) = 1, one column;
    // x 1 lies at 2: columns 1 and 2. Rows the same way.
    EXPECT_EQ(RedRows(*TextureExtensions::ResizeTexture(*source, Mode::Average, 0.5f)),
              (std::vector<std::vector<int>>{{0, 55}, {110, 90}}));
}

TEST(TextureExtensionsTest, AnUnknownModeLeavesTransparentBlack) {
    auto resized = TextureExtensions::ResizeTexture(*Grey(2, {{10, 20}}), static_cast<Mode>(7), 1.0f);
    // Two pixels of four bytes each stay zero, alpha included.
    EXPECT_EQ(resized->Pixels(), std::vector<uint8_t>(8, 0));
}

TEST(TextureExtensionsTest, ToSpriteCoversTheWholeTextureAroundItsCentre) {
    auto texture = Grey(3, {{1, 2, 3}, {4, 5, 6}});
    const auto sprite = TextureExtensions::ToSprite(texture);
    EXPECT_EQ(sprite.GetTexture(), texture);
    EXPECT_EQ(sprite.Rect().width, 3);
    EXPECT_EQ(sprite.Rect().height, 2);
    // The pivot is a fraction of the rectangle, not a pixel position, so it is 0.5 for any size.
    EXPECT_EQ(sprite.Pivot().x, 0.5f);
    EXPECT_EQ(sprite.Pivot().y, 0.5f);
}

}  // namespace
