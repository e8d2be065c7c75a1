/*
 * Shrinks RGBA pixels by repeated halving until the asked level or a single pixel is reached. Of
 * starts by pointing at the texture's own pixels and switches to owned storage at the first
 * halving. Halved weights colour by alpha, so the sums are divided by the total alpha rather than
 * by four.
 */
#include "engine/Render/MipLevel.h"

#include <algorithm>

#include "engine/Render/Texture.h"

namespace Engine {

std::vector<uint8_t> MipLevel::Halved(const std::vector<uint8_t>& pixels, int width, int height) {
    const int outWidth = (width + 1) / 2, outHeight = (height + 1) / 2;
    std::vector<uint8_t> out(static_cast<size_t>(outWidth) * outHeight * 4);
    for (int y = 0; y < outHeight; ++y) {
        // An odd last row or column stands in for its missing neighbour.
        const int rows[2] = {2 * y, std::min(2 * y + 1, height - 1)};
        for (int x = 0; x < outWidth; ++x) {
            const int columns[2] = {2 * x, std::min(2 * x + 1, width - 1)};
            uint32_t alpha = 0, colour[3] = {0, 0, 0};
            for (const int row : rows)
                for (const int column : columns) {
                    const uint8_t* p = &pixels[(static_cast<size_t>(row) * width + column) * 4];
                    alpha += p[3];
                    for (int c = 0; c < 3; ++c) colour[c] += static_cast<uint32_t>(p[c]) * p[3];
                }
            uint8_t* q = &out[(static_cast<size_t>(y) * outWidth + x) * 4];
            // Two opaque texels of 200 beside two clear ones sum to 102000 over alpha 510, giving
            // 200 again with alpha (510 + 2) / 4 = 128. Four clear texels would divide by zero,
            // hence the 0.
            for (int c = 0; c < 3; ++c)
                q[c] = alpha ? static_cast<uint8_t>((colour[c] + alpha / 2) / alpha) : 0;
            q[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
    return out;
}

MipLevel MipLevel::Of(const Texture& texture, int level) {
    MipLevel result;
    result.width_ = texture.Width();
    result.height_ = texture.Height();
    result.shared_ = &texture.Pixels();
    // A 5 x 3 texture goes to 3 x 2, 2 x 1, then 1 x 1, where higher levels stop too.
    for (int i = 0; i < level && (result.width_ > 1 || result.height_ > 1); ++i) {
        result.own_ = Halved(result.Pixels(), result.width_, result.height_);
        // Pixels() prefers shared_, so it must be null before the next pass or that pass would
        // halve the full texture again.
        result.shared_ = nullptr;
        result.width_ = (result.width_ + 1) / 2;
        result.height_ = (result.height_ + 1) / 2;
    }
    return result;
}

}  // namespace Engine
