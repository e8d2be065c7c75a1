/*
 * Scales a texture by walking the new image from its bottom-left pixel and filtering the source
 * once per pixel. ScaledSide settles both sides first and throws before the pixel buffer is made;
 * each new pixel is then mapped to a source position, and one of the three filters reads colours
 * there through BottomUp. Stored rows run top to bottom, so BottomUp flips y on reading and
 * ResizeTexture flips it again on writing. Positions map from pixel corners, without a half-pixel
 * shift.
 */
#include "Tarrow/Utilities/TextureExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarrow/Utilities/Color.h"
#include "Tarrow/Utilities/ColorHelper.h"

namespace Tarrow {

namespace {

// A texture read with y counted up from its bottom row, edges clamped.
class BottomUp {
public:
    explicit BottomUp(const Engine::Texture& texture) : texture_(texture) {}

    // Clamping lets the filters ask for neighbours past the edge and get the edge pixel. Both
    // sides must be at least 1, since std::clamp needs an upper bound not below the lower one.
    // With a height of 4, y = 0 reads stored row 3.
    Color At(int x, int y) const {
        x = std::clamp(x, 0, texture_.Width() - 1);
        y = std::clamp(y, 0, texture_.Height() - 1);
        const auto& pixels = texture_.Pixels();
        const size_t at = (static_cast<size_t>(texture_.Height() - 1 - y) * texture_.Width() + x) * 4;
        return {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f, pixels[at + 3] / 255.0f};
    }

private:
    const Engine::Texture& texture_;
};

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

int ScaledSide(int side, float scale) {
    const float scaled = std::nearbyint(static_cast<float>(side) * scale);  // halves to even
    // Tested while still a float, because casting NaN or a value beyond int is undefined. Zero
    // passes: a side of 4 scaled by 0.1 gives 0.
    if (!std::isfinite(scaled) || scaled < 0 || scaled > TextureExtensions::MaxSize)
        throw std::invalid_argument("ResizeTexture: a side of " + std::to_string(side) + " scaled by " +
                                    std::to_string(scale) + " is not a texture size");
    return static_cast<int>(scaled);
}

// Going from 2 columns to 4, cx runs 0, 0.5, 1, 1.5 and rounds to 0, 0, 1, 2; At clamps the last
// to 1, so each source column appears twice.
Color Nearest(const BottomUp& source, float cx, float cy) {
    return source.At(static_cast<int>(std::nearbyint(cx)), static_cast<int>(std::nearbyint(cy)));
}

// Blends the four pixels around the position, first along x, then along y. On a whole coordinate
// floor and ceil meet and the fraction is 0, so there is no blending along that axis.
Color Bilinear(const BottomUp& source, float cx, float cy) {
    const float x0 = std::floor(cx), y0 = std::floor(cy);
    const float x1 = std::ceil(cx), y1 = std::ceil(cy);
    const float fx = std::clamp(cx - x0, 0.0f, 1.0f);
    const float fy = std::clamp(cy - y0, 0.0f, 1.0f);
    const Color bottom = Lerp(source.At(static_cast<int>(x0), static_cast<int>(y0)),
                              source.At(static_cast<int>(x1), static_cast<int>(y0)), fx);
    const Color top = Lerp(source.At(static_cast<int>(x0), static_cast<int>(y1)),
                           source.At(static_cast<int>(x1), static_cast<int>(y1)), fx);
    return Lerp(bottom, top, fy);
}

// Plain mean over a box about as large as one new pixel in source units, cut to the image; the
// upper ends are exclusive. From width 4 to 2, halfX is 1, so new column 1 has cx 2 and averages
// source columns 1 and 2.
Color Average(const BottomUp& source, float cx, float cy, float halfX, float halfY, int width, int height) {
    const int xFrom = std::max(0, static_cast<int>(std::floor(cx - halfX)));
    const int xTo = std::min(width, static_cast<int>(std::ceil(cx + halfX)));
    const int yFrom = std::max(0, static_cast<int>(std::floor(cy - halfY)));
    const int yTo = std::min(height, static_cast<int>(std::ceil(cy + halfY)));
    Color sum{0, 0, 0, 0};
    int count = 0;
    for (int y = yFrom; y < yTo; ++y) {
        for (int x = xFrom; x < xTo; ++x) {
            const Color c = source.At(x, y);
            sum = {sum.R + c.R, sum.G + c.G, sum.B + c.B, sum.A + c.A};
            ++count;
        }
    }
    if (count == 0) return {0, 0, 0, 0};
    const float n = static_cast<float>(count);
    return {sum.R / n, sum.G / n, sum.B / n, sum.A / n};
}

}  // namespace

Engine::Sprite TextureExtensions::ToSprite(std::shared_ptr<const Engine::Texture> texture) {
    return Engine::Sprite::FromTexture("", std::move(texture), 100, {0.5f, 0.5f});
}

std::shared_ptr<Engine::Texture> TextureExtensions::ResizeTexture(const Engine::Texture& pSource,
                                                                  ImageFilterMode pFilterMode, float pScale) {
    const int w = pSource.Width(), h = pSource.Height();
    const int newW = ScaledSide(w, pScale), newH = ScaledSide(h, pScale);
    std::vector<uint8_t> pixels(static_cast<size_t>(newW) * newH * 4, 0);
    const BottomUp source(pSource);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float fNewW = static_cast<float>(newW), fNewH = static_cast<float>(newH);
    // A new side of 0 makes its half infinite or NaN, but the loop then has no passes and the
    // value stays unused.
    const float halfX = fw / fNewW / 2, halfY = fh / fNewH / 2;
    const bool known = pFilterMode == ImageFilterMode::Nearest || pFilterMode == ImageFilterMode::Biliner ||
                       pFilterMode == ImageFilterMode::Average;
    if (known && w > 0 && h > 0) {
        // The product fits an int: MaxSize squared is 268,435,456.
        for (int i = 0; i < newW * newH; ++i) {
            const int x = i % newW, y = i / newW;
            const float cx = static_cast<float>(x) / fNewW * fw;
            const float cy = static_cast<float>(y) / fNewH * fh;
            Color c;
            switch (pFilterMode) {
                case ImageFilterMode::Nearest:
                    c = Nearest(source, cx, cy);
                    break;
                case ImageFilterMode::Biliner:
                    c = Bilinear(source, cx, cy);
                    break;
                case ImageFilterMode::Average:
                    c = Average(source, cx, cy, halfX, halfY, w, h);
                    break;
            }
            const size_t at = (static_cast<size_t>(newH - 1 - y) * newW + x) * 4;
            pixels[at] = static_cast<uint8_t>(ColorHelper::ChannelByte(c.R));
            pixels[at + 1] = static_cast<uint8_t>(ColorHelper::ChannelByte(c.G));
            pixels[at + 2] = static_cast<uint8_t>(ColorHelper::ChannelByte(c.B));
            pixels[at + 3] = static_cast<uint8_t>(ColorHelper::ChannelByte(c.A));
        }
    }
    return Engine::Texture::Create(newW, newH, std::move(pixels));
}

}  // namespace Tarrow
