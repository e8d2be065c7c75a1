#pragma once
// Draws quads and rectangles into an RGBA target in memory, one band of rows at a time so that a frame can
// be shared among threads: every pixel depends only on the draws that cover it, so the bands give the same
// picture whichever thread draws them.
//
// A pixel is covered when its centre lies inside the shape (left and top edges inclusive). Textures are
// sampled bilinearly at the pixel centre, never outside the source region (no bleeding from neighbours in
// an atlas). Blending is source-over: colour = src × src alpha + dst × (1 − src alpha), alpha likewise.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Render/Color.h"
#include "engine/Render/RectF.h"
#include "engine/Render/Renderer.h"

namespace Engine {

class PremultipliedImage;

class SoftwareRasterizer {
public:
    // Rows first .. end − 1 of the target.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    // Pixels left .. right − 1 of rows top .. bottom − 1.
    struct Box {
        int left;
        int top;
        int right;
        int bottom;
        bool Empty() const { return left >= right || top >= bottom; }
    };

    // Every pixel transparent black.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rows AllRows() const { return {0, height_}; }
    // r, g, b, a bytes a pixel, rows top to bottom.
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    // Transparent black outside the target.
    Color PixelAt(int x, int y) const;

    // `hidden`: boxes that later draws cover with opaque pixels; what lies under them is not drawn.
    void Clear(Color color, Rows rows, std::span<const Box> hidden = {});
    // `uniform`: the texel that every texel of the source region holds, when the caller knows it
    // (PremultipliedImage::UniformTexel); the quad is then filled with it, as filtering would give.
    void DrawQuad(const PremultipliedImage& image, const RectF& source, const QuadCorners& corners,
                  Color tint, const std::optional<RectF>& clip, Rows rows, std::span<const Box> hidden = {},
                  std::optional<uint32_t> uniform = std::nullopt);
    // Whether a quad could cover any pixel of the target within the clip: false only when it surely draws
    // nothing, so that a picture wholly out of sight need not even be decoded.
    bool Reaches(const QuadCorners& corners, const std::optional<RectF>& clip) const;
    // Whether a quad steps through its source region's rows faster than along them as it goes across the
    // screen (a card a quarter turned): reading it through PremultipliedImage::Transposed is then faster.
    static bool WalksColumns(const RectF& source, const QuadCorners& corners);
    // The pixels a quad makes fully opaque whatever was below: a box inside an upright (or quarter-turned)
    // quad whose source region is opaque `inset` texels in from its edges (PremultipliedImage::OpaqueInset).
    // None when the quad is turned, see-through or tinted with some transparency.
    std::optional<Box> OpaqueCover(const RectF& source, int inset, const QuadCorners& corners, Color tint,
                                   const std::optional<RectF>& clip) const;
    void FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip, Rows rows,
                  std::span<const Box> hidden = {});

private:
    // Texture coordinates in texel units as an affine function of target pixel coordinates.
    struct Mapping {
        double sx, sy, s0;
        double tx, ty, t0;
    };
    // The texels a quad may read, last ones included.
    struct TexelRange {
        int minX, minY, maxX, maxY;
    };
    // Premultiplied tint factors, 256 for one.
    struct Tint {
        uint32_t r, g, b, a;
        bool White() const { return r == 256 && g == 256 && b == 256 && a == 256; }
    };

    // Steps first .. end − 1 of a span.
    struct Span {
        int first;
        int end;
    };

    static uint32_t Modulate(uint32_t premultiplied, const Tint& tint);
    static bool Parallelogram(const QuadCorners& corners);
    // The part of `span` where a 16.16 coordinate start + i × step and the next texel after it both stay
    // within texels lo .. hi.
    static Span Within(int64_t start, int64_t step, int lo, int hi, Span span);
    Box Bounds(const std::optional<RectF>& clip, Rows rows) const;
    void DrawPolygon(const PremultipliedImage& image, const TexelRange& texels, const Mapping& mapping,
                     const Vector2* vertices, int count, const Tint& tint, const Box& box,
                     std::span<const Box> hidden, std::optional<uint32_t> uniform);
    uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace Engine
