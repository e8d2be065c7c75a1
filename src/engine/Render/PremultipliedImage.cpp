/*
 * Converts straight RGBA bytes to premultiplied words and answers questions about regions of them.
 * The conversion also notes whether every texel is opaque, which lets OpaqueInset skip its scan.
 * The region methods first call WholeTexels, whose checks make their casts to int exact and their
 * row accesses stay inside the image.
 */
#include "engine/Render/PremultipliedImage.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/Texture.h"

namespace Engine {

namespace {

// Adding 127 rounds to nearest: 200 at alpha 128 is 25727 / 255 = 100. A channel of 255 yields
// exactly alpha, so the result cannot exceed it.
uint32_t Scale(uint8_t channel, uint8_t alpha) {
    return (static_cast<uint32_t>(channel) * alpha + 127) / 255;
}

}  // namespace

uint32_t PremultipliedImage::Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return Scale(r, a) | Scale(g, a) << 8 | Scale(b, a) << 16 | static_cast<uint32_t>(a) << 24;
}

bool PremultipliedImage::WholeTexels(const RectF& region) const {
    // Written as a negated conjunction so that a NaN, which fails every comparison, is rejected.
    if (!(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
          region.Right() <= width_ && region.Bottom() <= height_))
        return false;
    return region.x == std::floor(region.x) && region.y == std::floor(region.y) &&
           region.width == std::floor(region.width) && region.height == std::floor(region.height);
}

PremultipliedImage::PremultipliedImage(int width, int height)
    : width_(width), height_(height), texels_(static_cast<size_t>(width) * height) {}

// A region 3 wide and 2 high becomes 2 wide and 3 high, and the result's texel (1, 2) comes from
// row top + 1, column left + 2. An unusable region gives an empty image.
PremultipliedImage PremultipliedImage::Transposed(const RectF& region) const {
    if (!WholeTexels(region)) return PremultipliedImage(0, 0);
    const int left = static_cast<int>(region.x), top = static_cast<int>(region.y);
    PremultipliedImage turned(static_cast<int>(region.height), static_cast<int>(region.width));
    // In small tiles, so that neither side walks far between cache lines.
    constexpr int kTile = 16;
    for (int y0 = 0; y0 < turned.height_; y0 += kTile)
        for (int x0 = 0; x0 < turned.width_; x0 += kTile)
            for (int y = y0; y < std::min(y0 + kTile, turned.height_); ++y) {
                uint32_t* out = turned.texels_.data() + static_cast<size_t>(y) * turned.width_;
                for (int x = x0; x < std::min(x0 + kTile, turned.width_); ++x) {
                    out[x] = Row(top + x)[left + y];
                    // The copy starts out opaque and is judged by its own texels, so it can be
                    // opaque when the whole picture is not.
                    if (out[x] >> 24 != 255) turned.opaque_ = false;
                }
            }
    return turned;
}

std::optional<uint32_t> PremultipliedImage::UniformTexel(const RectF& region) const {
    if (!WholeTexels(region)) return std::nullopt;
    const int left = static_cast<int>(region.x), top = static_cast<int>(region.y);
    const int width = static_cast<int>(region.width), height = static_cast<int>(region.height);
    // WholeTexels demands a positive width and height, so there is a first texel to read.
    const uint32_t first = Row(top)[left];
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(top + y) + left;
        for (int x = 0; x < width; ++x)
            if (row[x] != first) return std::nullopt;
    }
    return first;
}

int PremultipliedImage::OpaqueInset(const RectF& region) const {
    if (!WholeTexels(region)) return -1;
    const int left = static_cast<int>(region.x), top = static_cast<int>(region.y);
    const int width = static_cast<int>(region.width), height = static_cast<int>(region.height);
    if (opaque_) return 0;
    // Each see-through texel needs the border to reach it.
    int inset = 0;
    // In a 10 x 10 region a see-through texel at (2, 3) is 2 from the nearest edge and needs a
    // border of 3. One at (4, 4) needs 5, which leaves no middle, so the answer is -1.
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(top + y) + left;
        const int fromTopOrBottom = std::min(y, height - 1 - y);
        for (int x = 0; x < width; ++x)
            if (row[x] >> 24 != 255)
                inset = std::max(inset, std::min({x, width - 1 - x, fromTopOrBottom}) + 1);
    }
    return 2 * inset >= std::min(width, height) ? -1 : inset;
}

// texels_ is sized from width_ and height_, which works because the class declares them before it.
PremultipliedImage::PremultipliedImage(const Texture& texture)
    : width_(texture.Width()), height_(texture.Height()), texels_(static_cast<size_t>(width_) * height_) {
    const uint8_t* p = texture.Pixels().data();
    for (uint32_t& texel : texels_) {
        const uint8_t a = p[3];
        if (a == 255)
            texel = p[0] | p[1] << 8 | p[2] << 16 | 0xFF000000u;
        else {
            texel = Premultiply(p[0], p[1], p[2], a);
            opaque_ = false;
        }
        p += 4;
    }
}

}  // namespace Engine
