#include "engine/Render/SoftwareRasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Render/PremultipliedImage.h"

namespace Engine {

// The target's words are read back as r, g, b, a bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr uint32_t kRedBlue = 0x00FF00FFu;
constexpr uint32_t kRounding = 0x00800080u;

// Source-over for a premultiplied source: dst × (255 − src alpha) / 255 + src, two channels a multiply.
inline uint32_t Over(uint32_t src, uint32_t dst) {
    const uint32_t alpha = src >> 24;
    if (alpha == 255) return src;
    if (src == 0) return dst;
    const uint32_t keep = 255 - alpha;
    uint32_t rb = (dst & kRedBlue) * keep + kRounding;
    rb = ((rb + ((rb >> 8) & kRedBlue)) >> 8) & kRedBlue;
    uint32_t ga = ((dst >> 8) & kRedBlue) * keep + kRounding;
    ga = (ga + ((ga >> 8) & kRedBlue)) & ~kRedBlue;
    return src + (rb | ga);
}

// Over(src, dst) for each of n pixels. A premultiplied source (no channel above its alpha) never carries
// from one channel into the next, so the channels may be blended apart, as the vector form does.
inline void OverSpan(uint32_t* out, int n, uint32_t src) {
    const uint32_t alpha = src >> 24;
    if (alpha == 255) {
        std::fill(out, out + n, src);
        return;
    }
    if (src == 0 || n <= 0) return;
    int i = 0;
#if defined(__SSE2__)
    const bool premultiplied = (src & 255) <= alpha && (src >> 8 & 255) <= alpha && (src >> 16 & 255) <= alpha;
    if (premultiplied) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
        const __m128i rounding = _mm_set1_epi16(128);
        const __m128i source = _mm_set1_epi32(static_cast<int>(src));
        // x × keep / 255 rounded, as (t + (t >> 8)) >> 8 with t = x × keep + 128, in 16-bit lanes.
        const auto scale = [&](__m128i channels) {
            const __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, keep), rounding);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        for (; i + 4 <= n; i += 4) {
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
            const __m128i low = scale(_mm_unpacklo_epi8(dst, zero));
            const __m128i high = scale(_mm_unpackhi_epi8(dst, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             _mm_add_epi8(_mm_packus_epi16(low, high), source));
        }
    }
#endif
    for (; i < n; ++i) out[i] = Over(src, out[i]);
}

// Calls draw(begin, end) for the parts of pixels x0 .. x1 − 1 of row y that no box of `hidden` covers,
// left to right, counting from x0. `cuts` is scratch space.
template <class Draw>
void ForUncovered(int y, int x0, int x1, std::span<const SoftwareRasterizer::Box> hidden,
                  std::vector<std::pair<int, int>>& cuts, Draw&& draw) {
    cuts.clear();
    for (const SoftwareRasterizer::Box& cover : hidden)
        if (y >= cover.top && y < cover.bottom && cover.right > x0 && cover.left < x1)
            cuts.emplace_back(std::max(cover.left, x0) - x0, std::min(cover.right, x1) - x0);
    std::sort(cuts.begin(), cuts.end());
    int at = 0;
    for (const auto& [first, end] : cuts) {
        if (first > at) draw(at, first);
        at = std::max(at, end);
    }
    if (at < x1 - x0) draw(at, x1 - x0);
}

// The weights (256 in all) stay below 2^16 a channel, so red and blue share one multiply, green and alpha
// another.
inline uint32_t Bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
    const uint32_t w11 = (fx * fy + 128) >> 8;
    const uint32_t w10 = fx - w11;
    const uint32_t w01 = fy - w11;
    const uint32_t w00 = 256 - fx - fy + w11;
    const uint32_t rb = (p00 & kRedBlue) * w00 + (p10 & kRedBlue) * w10 + (p01 & kRedBlue) * w01 +
                        (p11 & kRedBlue) * w11 + kRounding;
    const uint32_t ga = ((p00 >> 8) & kRedBlue) * w00 + ((p10 >> 8) & kRedBlue) * w10 +
                        ((p01 >> 8) & kRedBlue) * w01 + ((p11 >> 8) & kRedBlue) * w11 + kRounding;
    return ((rb >> 8) & kRedBlue) | (ga & ~kRedBlue);
}

#if defined(__SSE2__)
// The same sums as Bilinear, four channels at once: the two taps of a texel row are adjacent words.
inline uint32_t BilinearRows(const uint32_t* top, const uint32_t* bottom, uint32_t fx, uint32_t fy) {
    const uint32_t w11 = (fx * fy + 128) >> 8;
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    // Weights for the left tap in the low four lanes, the right tap in the high four.
    const __m128i upperWeights = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - fx - fy + w11)),
                                                    _mm_set1_epi16(static_cast<short>(fx - w11)));
    const __m128i lowerWeights = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(fy - w11)),
                                                    _mm_set1_epi16(static_cast<short>(w11)));
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(upper, upperWeights), _mm_mullo_epi16(lower, lowerWeights));
    sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}
#else
inline uint32_t BilinearRows(const uint32_t* top, const uint32_t* bottom, uint32_t fx, uint32_t fy) {
    return Bilinear(top[0], top[1], bottom[0], bottom[1], fx, fy);
}
#endif

uint32_t Straight(Color color) {
    return Color::ToByte(color.r) | Color::ToByte(color.g) << 8 | Color::ToByte(color.b) << 16 |
           static_cast<uint32_t>(Color::ToByte(color.a)) << 24;
}

// ceil(value − 0.5) kept within lo .. hi: the first pixel whose centre is at or past value.
int FirstCentre(double value, int lo, int hi) {
    return static_cast<int>(
        std::clamp(std::ceil(value - 0.5), static_cast<double>(lo), static_cast<double>(hi)));
}

// The part of a quad, each side, that an opaque region's cover leaves out.
constexpr double kOpaqueSliver = 1e-3;

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

void SoftwareRasterizer::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

Color SoftwareRasterizer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
    return {(p & 255) / 255.0f, (p >> 8 & 255) / 255.0f, (p >> 16 & 255) / 255.0f, (p >> 24) / 255.0f};
}

SoftwareRasterizer::Box SoftwareRasterizer::Bounds(const std::optional<RectF>& clip, Rows rows) const {
    Box box{0, std::max(rows.first, 0), width_, std::min(rows.end, height_)};
    if (!clip) return box;
    // A clip takes every pixel it touches, as the window back end's does.
    const auto edge = [](double value, int lo, int hi) {
        return static_cast<int>(std::clamp(value, static_cast<double>(lo), static_cast<double>(hi)));
    };
    if (!Finite(clip->x) || !Finite(clip->y) || !Finite(clip->width) || !Finite(clip->height))
        return {0, 0, 0, 0};
    box.left = std::max(box.left, edge(std::floor(clip->x), 0, width_));
    box.top = std::max(box.top, edge(std::floor(clip->y), 0, height_));
    box.right = std::min(box.right, edge(std::ceil(clip->Right()), 0, width_));
    box.bottom = std::min(box.bottom, edge(std::ceil(clip->Bottom()), 0, height_));
    return box;
}

void SoftwareRasterizer::Clear(Color color, Rows rows, std::span<const Box> hidden) {
    const int first = std::max(rows.first, 0), end = std::min(rows.end, height_);
    if (first >= end) return;
    for (const Box& box : hidden)
        if (box.left <= 0 && box.right >= width_ && box.top <= first && box.bottom >= end) return;
    std::fill(pixels_.begin() + static_cast<ptrdiff_t>(first) * width_,
              pixels_.begin() + static_cast<ptrdiff_t>(end) * width_, Straight(color));
}

void SoftwareRasterizer::FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip,
                                  Rows rows, std::span<const Box> hidden) {
    if (!(rect.width > 0) || !(rect.height > 0) || !(color.a > 0)) return;
    if (!Finite(rect.x) || !Finite(rect.y) || !Finite(rect.width) || !Finite(rect.height)) return;
    const Box box = Bounds(clip, rows);
    if (box.Empty()) return;
    const uint32_t straight = Straight(color);
    const uint32_t src = PremultipliedImage::Premultiply(straight & 255, straight >> 8 & 255,
                                                         straight >> 16 & 255, straight >> 24);
    const int left = FirstCentre(rect.x, box.left, box.right);
    const int right = FirstCentre(static_cast<double>(rect.x) + rect.width, box.left, box.right);
    const int top = FirstCentre(rect.y, box.top, box.bottom);
    const int bottom = FirstCentre(static_cast<double>(rect.y) + rect.height, box.top, box.bottom);
    if (left >= right) return;
    std::vector<std::pair<int, int>> cuts;
    for (int y = top; y < bottom; ++y) {
        uint32_t* row = Row(y) + left;
        ForUncovered(y, left, right, hidden, cuts,
                     [&](int begin, int end) { OverSpan(row + begin, end - begin, src); });
    }
}

void SoftwareRasterizer::DrawQuad(const PremultipliedImage& image, const RectF& source,
                                  const QuadCorners& corners, Color tint, const std::optional<RectF>& clip,
                                  Rows rows, std::span<const Box> hidden, std::optional<uint32_t> uniform) {
    if (!(tint.a > 0) || image.Width() <= 0 || image.Height() <= 0) return;
    for (const Vector2& corner : corners)
        if (!Finite(corner.x) || !Finite(corner.y)) return;
    if (!Finite(source.x) || !Finite(source.y) || !Finite(source.width) || !Finite(source.height)) return;
    const Box box = Bounds(clip, rows);
    if (box.Empty()) return;

    // Filtering never reaches past the source region (nor the image).
    const double sourceLeft = std::min(source.x, source.Right()),
                 sourceRight = std::max(source.x, source.Right());
    const double sourceTop = std::min(source.y, source.Bottom()),
                 sourceBottom = std::max(source.y, source.Bottom());
    if (sourceRight <= 0 || sourceBottom <= 0 || sourceLeft >= image.Width() || sourceTop >= image.Height())
        return;
    const TexelRange texels{
        static_cast<int>(std::clamp(std::floor(sourceLeft), 0.0, image.Width() - 1.0)),
        static_cast<int>(std::clamp(std::floor(sourceTop), 0.0, image.Height() - 1.0)),
        static_cast<int>(std::clamp(std::ceil(sourceRight) - 1, 0.0, image.Width() - 1.0)),
        static_cast<int>(std::clamp(std::ceil(sourceBottom) - 1, 0.0, image.Height() - 1.0)),
    };

    const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    const auto factor = [alpha](float channel) {
        return static_cast<uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * alpha * 256));
    };
    const Tint factors{factor(tint.r), factor(tint.g), factor(tint.b), factor(1)};
    if (factors.a == 0) return;

    const Vector2 uv[4] = {{source.x, source.y},
                           {source.Right(), source.y},
                           {source.Right(), source.Bottom()},
                           {source.x, source.Bottom()}};
    // Screen to texel coordinates through the corners a, b, c of a triangle.
    const auto map = [&](int a, int b, int c, Mapping& mapping) {
        const double e1x = corners[b].x - corners[a].x, e1y = corners[b].y - corners[a].y;
        const double e2x = corners[c].x - corners[a].x, e2y = corners[c].y - corners[a].y;
        const double det = e1x * e2y - e1y * e2x;
        if (std::abs(det) < 1e-9) return false;
        const double ds1 = uv[b].x - uv[a].x, ds2 = uv[c].x - uv[a].x;
        const double dt1 = uv[b].y - uv[a].y, dt2 = uv[c].y - uv[a].y;
        mapping.sx = (e2y * ds1 - e1y * ds2) / det;
        mapping.sy = (e1x * ds2 - e2x * ds1) / det;
        mapping.s0 = uv[a].x - mapping.sx * corners[a].x - mapping.sy * corners[a].y;
        mapping.tx = (e2y * dt1 - e1y * dt2) / det;
        mapping.ty = (e1x * dt2 - e2x * dt1) / det;
        mapping.t0 = uv[a].y - mapping.tx * corners[a].x - mapping.ty * corners[a].y;
        // Beyond this many texels a pixel the quad is a sliver; stepping could overflow.
        constexpr double kMostTexelsPerPixel = 1e6;
        return std::max({std::abs(mapping.sx), std::abs(mapping.sy), std::abs(mapping.tx),
                         std::abs(mapping.ty)}) < kMostTexelsPerPixel;
    };

    // What the world draws is always a parallelogram (an affine image of a rectangle): one mapping. Any
    // other quad is the two triangles either side of its 0-2 diagonal.
    Mapping mapping;
    if (Parallelogram(corners)) {
        if (map(0, 1, 3, mapping))
            DrawPolygon(image, texels, mapping, corners.data(), 4, factors, box, hidden, uniform);
        return;
    }
    const Vector2 first[3] = {corners[0], corners[1], corners[2]};
    const Vector2 second[3] = {corners[0], corners[2], corners[3]};
    if (map(0, 1, 2, mapping)) DrawPolygon(image, texels, mapping, first, 3, factors, box, hidden, uniform);
    if (map(0, 2, 3, mapping)) DrawPolygon(image, texels, mapping, second, 3, factors, box, hidden, uniform);
}

bool SoftwareRasterizer::Reaches(const QuadCorners& corners, const std::optional<RectF>& clip) const {
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (const Vector2& corner : corners) {
        if (!Finite(corner.x) || !Finite(corner.y)) return false;
        minX = std::min(minX, static_cast<double>(corner.x));
        maxX = std::max(maxX, static_cast<double>(corner.x));
        minY = std::min(minY, static_cast<double>(corner.y));
        maxY = std::max(maxY, static_cast<double>(corner.y));
    }
    // Every span DrawPolygon fills lies within the pixel centres of the corners' bounding box.
    const Box box = Bounds(clip, AllRows());
    if (box.Empty()) return false;
    return FirstCentre(minX, box.left, box.right) < FirstCentre(maxX, box.left, box.right) &&
           FirstCentre(minY, box.top, box.bottom) < FirstCentre(maxY, box.top, box.bottom);
}

std::optional<SoftwareRasterizer::Box> SoftwareRasterizer::OpaqueCover(
    const RectF& source, int inset, const QuadCorners& corners, Color tint,
    const std::optional<RectF>& clip) const {
    if (inset < 0 || !(tint.a > 0) || std::lround(std::min(tint.a, 1.0f) * 256) != 256) return std::nullopt;
    if (!Parallelogram(corners) || !(source.width > 0) || !(source.height > 0)) return std::nullopt;
    for (const Vector2& corner : corners)
        if (!Finite(corner.x) || !Finite(corner.y) || std::abs(corner.x) > 1e7f || std::abs(corner.y) > 1e7f)
            return std::nullopt;
    // Sample points whose four taps are all opaque, as fractions of the source region (a hair inside for
    // the rounding of the texel steps when the region has a see-through border). A region opaque to its
    // edges is opaque wherever it is sampled, since filtering never reads past it: the whole quad but a
    // sliver, however few texels are stretched over it (the middle of a nine-sliced shape).
    const auto lead = [inset](double texels) {
        return inset > 0 ? (inset + 0.55) / texels : std::min(0.5 / texels, kOpaqueSliver);
    };
    const double u0 = lead(source.width), u1 = 1 - u0;
    const double v0 = lead(source.height), v1 = 1 - v0;
    if (u0 > u1 || v0 > v1) return std::nullopt;
    const auto at = [&](double u, double v) {
        const double x = corners[0].x + u * (corners[1].x - corners[0].x) + v * (corners[3].x - corners[0].x);
        const double y = corners[0].y + u * (corners[1].y - corners[0].y) + v * (corners[3].y - corners[0].y);
        return std::pair{x, y};
    };
    const std::pair<double, double> zone[4] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
    double xs[4], ys[4];
    for (int i = 0; i < 4; ++i) std::tie(xs[i], ys[i]) = zone[i];
    std::sort(xs, xs + 4);
    std::sort(ys, ys + 4);
    // Upright or a quarter turn, near enough: the two leftmost corners make the left edge, and so on. The
    // box between the inner ones lies inside the zone.
    if (xs[1] - xs[0] > 1 || xs[3] - xs[2] > 1 || ys[1] - ys[0] > 1 || ys[3] - ys[2] > 1) return std::nullopt;
    Box box = Bounds(clip, AllRows());
    box.left = std::max(box.left, FirstCentre(xs[1], 0, width_));
    box.right =
        std::min(box.right, static_cast<int>(std::clamp(std::floor(xs[2] - 0.5) + 1, 0.0, 1.0 * width_)));
    box.top = std::max(box.top, FirstCentre(ys[1], 0, height_));
    box.bottom =
        std::min(box.bottom, static_cast<int>(std::clamp(std::floor(ys[2] - 0.5) + 1, 0.0, 1.0 * height_)));
    if (box.Empty()) return std::nullopt;
    return box;
}

bool SoftwareRasterizer::WalksColumns(const RectF& source, const QuadCorners& corners) {
    if (!(source.width > 0) || !(source.height > 0)) return false;
    // Screen x steps texel rows by |(c1 − c0).y| / width and texel columns by |(c3 − c0).y| / height, both
    // over the same determinant.
    const float acrossRows = std::abs(corners[1].y - corners[0].y) / source.width;
    const float alongRows = std::abs(corners[3].y - corners[0].y) / source.height;
    return acrossRows > alongRows;
}

bool SoftwareRasterizer::Parallelogram(const QuadCorners& corners) {
    const Vector2 skew = corners[0] + corners[2] - corners[1] - corners[3];
    return std::abs(skew.x) < 1e-3f && std::abs(skew.y) < 1e-3f;
}

inline uint32_t SoftwareRasterizer::Modulate(uint32_t p, const Tint& tint) {
    return ((p & 255) * tint.r >> 8) | ((p >> 8 & 255) * tint.g >> 8) << 8 |
           ((p >> 16 & 255) * tint.b >> 8) << 16 | ((p >> 24) * tint.a >> 8) << 24;
}

SoftwareRasterizer::Span SoftwareRasterizer::Within(int64_t start, int64_t step, int lo, int hi, Span span) {
    // Steps i with lo <= floor((start + i × step) / 2^16) and floor(...) + 1 <= hi.
    const int64_t low = static_cast<int64_t>(lo) << 16, high = static_cast<int64_t>(hi) << 16;  // [low, high)
    if (step == 0) return start >= low && start < high ? span : Span{span.first, span.first};
    // first i with value >= low (step > 0) or value < high (step < 0); end: first i past the other bound.
    const auto firstAtLeast = [](int64_t need, int64_t step) {  // smallest i >= 0 with i × step >= need
        if (need <= 0) return int64_t{0};
        return (need + step - 1) / step;
    };
    int64_t first, end;
    if (step > 0) {
        first = firstAtLeast(low - start, step);
        end = firstAtLeast(high - start, step);
    } else {
        first = firstAtLeast(start - high + 1, -step);
        end = firstAtLeast(start - low + 1, -step);
    }
    span.first = static_cast<int>(std::clamp<int64_t>(first, span.first, span.end));
    span.end = static_cast<int>(std::clamp<int64_t>(end, span.first, span.end));
    return span;
}

void SoftwareRasterizer::DrawPolygon(const PremultipliedImage& image, const TexelRange& texels,
                                     const Mapping& mapping, const Vector2* vertices, int count,
                                     const Tint& tint, const Box& box, std::span<const Box> hidden,
                                     std::optional<uint32_t> uniform) {
    double minY = std::numeric_limits<double>::infinity(), maxY = -minY;
    for (int i = 0; i < count; ++i) {
        minY = std::min(minY, static_cast<double>(vertices[i].y));
        maxY = std::max(maxY, static_cast<double>(vertices[i].y));
    }
    const int top = FirstCentre(minY, box.top, box.bottom);
    const int bottom = FirstCentre(maxY, box.top, box.bottom);

    // A shift by whole texels reads every texel at its centre: nothing to filter, rows are copied.
    const bool shift = mapping.sx == 1 && mapping.sy == 0 && mapping.tx == 0 && mapping.ty == 1 &&
                       mapping.s0 == std::floor(mapping.s0) && mapping.t0 == std::floor(mapping.t0);
    const bool tinted = !tint.White();
    constexpr double kOne = 65536;  // texel coordinates step in 16.16 fixed point
    std::vector<std::pair<int, int>> cuts;
    if (!hidden.empty()) cuts.reserve(hidden.size());
    // Filtering among equal texels gives that texel wherever it samples: one colour for every pixel.
    const bool flat = uniform.has_value();
    const uint32_t solid = flat ? (tinted ? Modulate(*uniform, tint) : *uniform) : 0;

    for (int y = top; y < bottom; ++y) {
        const double centreY = y + 0.5;
        double left = std::numeric_limits<double>::infinity(), right = -left;
        for (int i = 0; i < count; ++i) {
            Vector2 a = vertices[i], b = vertices[(i + 1) % count];
            // The same order for an edge two triangles share, so they split its pixels exactly.
            if (a.y > b.y) std::swap(a, b);
            if (!(a.y <= centreY && centreY < b.y)) continue;
            const double x =
                a.x + (centreY - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) continue;
        const int x0 = FirstCentre(left, box.left, box.right);
        const int x1 = FirstCentre(right, box.left, box.right);
        if (x0 >= x1) continue;

        uint32_t* out = Row(y) + x0;
        if (flat) {
            ForUncovered(y, x0, x1, hidden, cuts,
                         [&](int begin, int end) { OverSpan(out + begin, end - begin, solid); });
            continue;
        }
        // Texel steps count from the span's start, whatever part of it is drawn, so a pixel's sample does
        // not depend on what covers its neighbours. The sample point sits half a texel back so texel
        // centres weigh fully.
        const double px = x0 + 0.5;
        const double s = mapping.sx * px + mapping.sy * centreY + mapping.s0 - 0.5;
        const double t = mapping.tx * px + mapping.ty * centreY + mapping.t0 - 0.5;
        // Far outside the image every tap is clamped to its edge anyway; kept in range of the fixed point.
        constexpr double kFar = 1099511627776.0;  // 2^40
        const int64_t fs = std::llround(std::clamp(s, -kFar, kFar) * kOne);
        const int64_t ft = std::llround(std::clamp(t, -kFar, kFar) * kOne);
        const int64_t ds = std::llround(mapping.sx * kOne), dt = std::llround(mapping.tx * kOne);

        // Pixels begin .. end − 1 of the span.
        const auto piece = [&](int begin, int end) {
            if (shift) {
                const long long sx = x0 + begin + static_cast<long long>(mapping.s0);
                const long long sy = y + static_cast<long long>(mapping.t0);
                const int n = end - begin;
                if (sy >= texels.minY && sy <= texels.maxY && sx >= texels.minX &&
                    sx + n - 1 <= texels.maxX) {
                    const uint32_t* in = image.Row(static_cast<int>(sy)) + sx;
                    if (!tinted && image.Opaque())
                        std::memcpy(out + begin, in, static_cast<size_t>(n) * sizeof(uint32_t));
                    else
                        for (int i = 0; i < n; ++i)
                            out[begin + i] = Over(tinted ? Modulate(in[i], tint) : in[i], out[begin + i]);
                    return;
                }
            }
            // Inside [inner.first, inner.end) all four taps lie within the source region: no clamping.
            const Span inner = Within(fs, ds, texels.minX, texels.maxX,
                                      Within(ft, dt, texels.minY, texels.maxY, {begin, end}));
            const auto edge = [&](int from, int to) {
                for (int i = from; i < to; ++i) {
                    const int64_t is = fs + i * ds, it = ft + i * dt;
                    const int64_t cs = std::clamp<int64_t>(is >> 16, texels.minX - 1, texels.maxX + 1);
                    const int64_t ct = std::clamp<int64_t>(it >> 16, texels.minY - 1, texels.maxY + 1);
                    const int sx0 = std::clamp(static_cast<int>(cs), texels.minX, texels.maxX);
                    const int sx1 = std::clamp(static_cast<int>(cs) + 1, texels.minX, texels.maxX);
                    const uint32_t* r0 =
                        image.Row(std::clamp(static_cast<int>(ct), texels.minY, texels.maxY));
                    const uint32_t* r1 =
                        image.Row(std::clamp(static_cast<int>(ct) + 1, texels.minY, texels.maxY));
                    uint32_t p =
                        Bilinear(r0[sx0], r0[sx1], r1[sx0], r1[sx1], static_cast<uint32_t>(is >> 8) & 255,
                                 static_cast<uint32_t>(it >> 8) & 255);
                    if (tinted) p = Modulate(p, tint);
                    out[i] = Over(p, out[i]);
                }
            };
            edge(begin, inner.first);
            const uint32_t* texels0 = image.Row(0);
            const size_t stride = static_cast<size_t>(image.Width());
            for (int i = inner.first; i < inner.end; ++i) {
                const int64_t is = fs + i * ds, it = ft + i * dt;
                const uint32_t* r0 =
                    texels0 + static_cast<size_t>(it >> 16) * stride + static_cast<size_t>(is >> 16);
                uint32_t p = BilinearRows(r0, r0 + stride, static_cast<uint32_t>(is >> 8) & 255,
                                          static_cast<uint32_t>(it >> 8) & 255);
                if (tinted) p = Modulate(p, tint);
                out[i] = Over(p, out[i]);
            }
            edge(std::max(inner.first, inner.end), end);
        };

        // The span less what later opaque draws cover on this row.
        ForUncovered(y, x0, x1, hidden, cuts, piece);
    }
}

}  // namespace Engine
