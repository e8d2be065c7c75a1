// The offscreen back end's fast rasterizer against a straightforward one kept here: every pixel centre
// tested against the shape, texture coordinates from barycentric weights, bilinear filtering and
// blending in floating point.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Render/OffscreenRenderer.h"
#include "engine/Render/PremultipliedImage.h"
#include "engine/Render/SoftwareRasterizer.h"

namespace {

using Engine::Color;
using Engine::QuadCorners;
using Engine::RectF;
using Engine::Texture;
using Engine::Vector2;

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Texel (x, y) premultiplied, as doubles 0..1.
Rgba TexelOf(const Texture& texture, int x, int y) {
    const uint8_t* p = &texture.Pixels()[(static_cast<size_t>(y) * texture.Width() + x) * 4];
    const double a = p[3] / 255.0;
    return {p[0] / 255.0 * a, p[1] / 255.0 * a, p[2] / 255.0 * a, a};
}

class ReferenceRasterizer {
public:
    ReferenceRasterizer(int width, int height, Color clear)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {
        for (Rgba& p : pixels_) p = {clear.r, clear.g, clear.b, clear.a};
        ambiguous_.assign(pixels_.size(), false);
    }

    void DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& c, Color tint,
                  std::optional<RectF> clip = std::nullopt) {
        const std::array<Vector2, 4> uv = {Vector2{source.x, source.y}, Vector2{source.Right(), source.y},
                                           Vector2{source.Right(), source.Bottom()},
                                           Vector2{source.x, source.Bottom()}};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                if (!InClip(x, y, clip)) continue;
                const double px = x + 0.5, py = y + 0.5;
                for (int e = 0; e < 4; ++e)
                    if (NearSegment(px, py, c[e], c[(e + 1) % 4]) || NearSegment(px, py, c[0], c[2]))
                        ambiguous_[Index(x, y)] = true;
                std::optional<Vector2> at;
                for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
                    const auto w = Barycentric(px, py, c[tri[0]], c[tri[1]], c[tri[2]]);
                    if (!w || (*w)[0] < 0 || (*w)[1] < 0 || (*w)[2] < 0) continue;
                    at = Vector2{static_cast<float>((*w)[0] * uv[tri[0]].x + (*w)[1] * uv[tri[1]].x +
                                                    (*w)[2] * uv[tri[2]].x),
                                 static_cast<float>((*w)[0] * uv[tri[0]].y + (*w)[1] * uv[tri[1]].y +
                                                    (*w)[2] * uv[tri[2]].y)};
                    break;
                }
                if (!at) continue;
                Rgba s = Sample(texture, source, at->x, at->y);
                s = {s.r * tint.r * tint.a, s.g * tint.g * tint.a, s.b * tint.b * tint.a, s.a * tint.a};
                Over(x, y, s);
            }
    }

    void FillRect(const RectF& rect, Color color, std::optional<RectF> clip = std::nullopt) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (InClip(x, y, clip) && rect.Contains(x + 0.5f, y + 0.5f))
                    Over(x, y, {color.r * color.a, color.g * color.a, color.b * color.a, color.a});
    }

    Rgba At(int x, int y) const { return pixels_[Index(x, y)]; }
    bool Ambiguous(int x, int y) const { return ambiguous_[Index(x, y)]; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    static bool InClip(int x, int y, const std::optional<RectF>& clip) {
        // A clip takes every pixel it touches.
        return !clip || (x + 1 > clip->x && x < clip->Right() && y + 1 > clip->y && y < clip->Bottom());
    }
    static bool NearSegment(double px, double py, Vector2 a, Vector2 b) {
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if (length == 0) return false;
        return std::abs((px - a.x) * dy - (py - a.y) * dx) / length < 0.01;
    }
    static std::optional<std::array<double, 3>> Barycentric(double px, double py, Vector2 a, Vector2 b,
                                                            Vector2 c) {
        const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(det) < 1e-12) return std::nullopt;
        const double wb = ((px - a.x) * (c.y - a.y) - (c.x - a.x) * (py - a.y)) / det;
        const double wc = ((b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y)) / det;
        return std::array<double, 3>{1 - wb - wc, wb, wc};
    }
    // Bilinear at texel coordinates (u, v), taps clamped to the source region.
    static Rgba Sample(const Texture& texture, const RectF& source, double u, double v) {
        const int minX = static_cast<int>(std::floor(source.x)),
                  maxX = static_cast<int>(std::ceil(source.Right())) - 1;
        const int minY = static_cast<int>(std::floor(source.y)),
                  maxY = static_cast<int>(std::ceil(source.Bottom())) - 1;
        const double sx = u - 0.5, sy = v - 0.5;
        const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
        const double fx = sx - x0, fy = sy - y0;
        const auto tap = [&](int x, int y) {
            return TexelOf(texture, std::clamp(x, minX, maxX), std::clamp(y, minY, maxY));
        };
        const Rgba p00 = tap(x0, y0), p10 = tap(x0 + 1, y0), p01 = tap(x0, y0 + 1), p11 = tap(x0 + 1, y0 + 1);
        const auto mix = [&](double a, double b, double c, double d) {
            return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
        };
        return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a)};
    }
    void Over(int x, int y, const Rgba& s) {
        Rgba& d = pixels_[Index(x, y)];
        d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
    }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
    std::vector<bool> ambiguous_;
};

// Fine detail everywhere (neighbouring texels differ), so a texel off or a misplaced filter shows.
std::shared_ptr<Texture> Pattern(int width, int height, bool withHoles) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    uint32_t seed = 12345;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const int x = static_cast<int>(i / 4 % width), y = static_cast<int>(i / 4 / width);
        seed = seed * 1664525u + 1013904223u;
        pixels[i] = static_cast<uint8_t>(x * 7 + y * 3);
        pixels[i + 1] = static_cast<uint8_t>(seed >> 24);
        pixels[i + 2] = static_cast<uint8_t>((x / 4 + y / 4) % 2 ? 230 : 20);
        pixels[i + 3] = withHoles ? static_cast<uint8_t>((x / 5 + y / 3) % 3 == 0 ? 0
                                                         : (x + y) % 4            ? 255
                                                                                  : 128)
                                  : 255;
    }
    return Texture::Create(width, height, std::move(pixels));
}

// A card: fine detail, opaque but for its corners, cut off along a radius with a soft rim.
std::shared_ptr<Texture> CardFace(int width, int height, int radius) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            const double dx = std::max({0, radius - x, x - (width - 1 - radius)});
            const double dy = std::max({0, radius - y, y - (height - 1 - radius)});
            const double out = std::hypot(dx, dy) - radius;
            p[0] = static_cast<uint8_t>(x * 13);
            p[1] = static_cast<uint8_t>(y * 29);
            p[2] = static_cast<uint8_t>((x ^ y) * 7);
            p[3] = out <= -1 ? 255 : out >= 0 ? 0 : 128;
        }
    return Texture::Create(width, height, std::move(pixels));
}

QuadCorners Upright(float left, float top, float width, float height) {
    return {{{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}}};
}

QuadCorners Turned(Vector2 centre, float width, float height, float degrees) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    QuadCorners corners;
    const Vector2 local[4] = {{-width / 2, -height / 2},
                              {width / 2, -height / 2},
                              {width / 2, height / 2},
                              {-width / 2, height / 2}};
    for (size_t i = 0; i < 4; ++i)
        corners[i] = {centre.x + local[i].x * c - local[i].y * s, centre.y + local[i].x * s + local[i].y * c};
    return corners;
}

constexpr int kWidth = 240;
constexpr int kHeight = 200;

// Each draw goes to both rasterizers.
struct Scene {
    Engine::OffscreenRenderer fast{kWidth, kHeight};
    ReferenceRasterizer slow{kWidth, kHeight, Color::Black()};
    std::shared_ptr<Texture> background = Pattern(kWidth, kHeight, false);
    std::shared_ptr<Texture> atlas = Pattern(96, 80, true);

    Scene() { fast.BeginFrame(Color::Black()); }
    void Quad(const Texture& texture, const RectF& source, const QuadCorners& corners, Color tint,
              std::optional<RectF> clip = std::nullopt) {
        fast.DrawQuad(texture, source, corners, tint, clip);
        slow.DrawQuad(texture, source, corners, tint, clip);
    }
    void Fill(const RectF& rect, Color color, std::optional<RectF> clip = std::nullopt) {
        fast.FillRect(rect, color, clip);
        slow.FillRect(rect, color, clip);
    }
    // Pixels of the fast picture off the reference by more than `tolerance` (of 255) in a channel; pixels
    // whose centre lies on an edge are left out (which side wins there is a rounding matter).
    int Mismatches(double tolerance, int* compared) {
        fast.EndFrame();
        int bad = 0;
        *compared = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (slow.Ambiguous(x, y)) continue;
                ++(*compared);
                const Color got = fast.PixelAt(x, y);
                const Rgba want = slow.At(x, y);
                // The target keeps straight colour where it is opaque, as here.
                const double diff = 255 * std::max({std::abs(got.r - want.r), std::abs(got.g - want.g),
                                                    std::abs(got.b - want.b), std::abs(got.a - want.a)});
                if (diff > tolerance) {
                    if (bad < 5)
                        ADD_FAILURE() << "pixel " << x << ", " << y << " off by " << diff << " of 255";
                    ++bad;
                }
            }
        return bad;
    }
};

TEST(RasterizerTest, AMixedSceneMatchesTheReference) {
    Scene scene;
    // Opaque background pixel for pixel.
    scene.Quad(*scene.background, {0, 0, kWidth, kHeight},
               {{{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}}}, Color::White());
    // Turned, shrunk, tinted and half transparent, from the middle of an atlas (its neighbours must not
    // bleed in).
    scene.Quad(*scene.atlas, {20, 10, 40, 56}, Turned({70, 70}, 30.5f, 41.3f, 27), {0.9f, 0.6f, 0.3f, 0.5f});
    // Enlarged and turned across the top-left corner of the screen.
    scene.Quad(*scene.atlas, {0, 0, 48, 40}, Turned({10, 12}, 80, 66, -35), Color::White());
    // Hanging over the right and bottom edges, mirrored (corners in the other turning order), tinted.
    scene.Quad(*scene.atlas, {50, 30, 46, 50},
               {{{kWidth + 20.3f, 150.2f},
                 {190.7f, 150.2f},
                 {190.7f, kHeight + 30.6f},
                 {kWidth + 20.3f, kHeight + 30.6f}}},
               {0.5f, 1, 0.8f, 1});
    // A trapezoid (not a parallelogram): the two triangles either side of its diagonal.
    scene.Quad(*scene.atlas, {0, 40, 64, 40},
               {{{120.2f, 20.1f}, {200.6f, 35.4f}, {210.3f, 95.7f}, {110.8f, 80.2f}}}, Color::White());
    // Kept to a clip rectangle with fractional edges.
    scene.Quad(*scene.atlas, {10, 10, 60, 60}, Turned({150, 140}, 70, 70, 12), {1, 1, 1, 0.75f},
               RectF{130.4f, 118.6f, 60.2f, 41.5f});
    // Nearly and exactly a quarter turned (read from a turned copy of the region), the second one over the
    // bottom edge.
    scene.Quad(*scene.atlas, {30, 20, 50, 40}, Turned({60, 150}, 61.4f, 47.9f, 80), {1, 0.7f, 1, 0.8f});
    scene.Quad(*scene.atlas, {8, 36, 40, 30}, Turned({110, 190}, 44.2f, 36.6f, -90), Color::White());
    scene.Fill({30.3f, 130.6f, 60.5f, 25.2f}, {0.2f, 0.4f, 1, 0.4f});
    scene.Fill({0, 0, kWidth, kHeight}, {1, 0, 0, 0.25f}, RectF{200, 0, 40, 40});

    int compared = 0;
    EXPECT_EQ(scene.Mismatches(4, &compared), 0);
    EXPECT_GT(compared, kWidth * kHeight * 9 / 10);
}

// The same draws in bands (as the renderer's threads share them) and in one pass give the same bytes,
// and the bands do draw: the picture is not the clear colour.
TEST(RasterizerTest, BandsGiveTheSamePictureAsOnePass) {
    const auto atlas = Pattern(96, 80, true);
    const Engine::PremultipliedImage image(*atlas);
    const QuadCorners turned = Turned({120, 100}, 150, 120, 33);
    const auto draw = [&](Engine::SoftwareRasterizer& target, Engine::SoftwareRasterizer::Rows rows) {
        target.Clear({0, 0.3f, 0, 1}, rows);
        target.DrawQuad(image, {5, 5, 80, 70}, turned, {1, 0.8f, 0.8f, 0.9f}, std::nullopt, rows);
        target.FillRect({10, 10, 200, 150}, {0, 0, 1, 0.3f}, RectF{0, 50, 240, 60}, rows);
    };
    Engine::SoftwareRasterizer whole, banded;
    whole.Resize(kWidth, kHeight);
    banded.Resize(kWidth, kHeight);
    draw(whole, whole.AllRows());
    for (int first = 0; first < kHeight; first += 7) draw(banded, {first, std::min(first + 7, kHeight)});
    const size_t bytes = static_cast<size_t>(kWidth) * kHeight * 4;
    EXPECT_TRUE(std::equal(whole.Bytes(), whole.Bytes() + bytes, banded.Bytes()));
    int drawn = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) drawn += whole.PixelAt(x, y) != Color{0, 0.3f, 0, 1} ? 1 : 0;
    EXPECT_GT(drawn, 10000);
}

// Draws under later opaque cards are skipped: the picture is byte for byte the one drawn without skipping.
TEST(RasterizerTest, SkippingWhatOpaqueCardsCoverChangesNoPixel) {
    const auto card = CardFace(60, 80, 8);
    const auto felt = Pattern(kWidth, kHeight, false);
    struct Quad {
        const Texture* texture;
        RectF source;
        QuadCorners corners;
        Color tint;
        std::optional<RectF> clip;
    };
    std::vector<Quad> quads{
        {felt.get(), {0, 0, kWidth, kHeight}, Upright(0, 0, kWidth, kHeight), Color::White(), std::nullopt}};
    for (int i = 0; i < 8; ++i)  // a fanned hand, shrunk, at fractional places
        quads.push_back({card.get(),
                         {0, 0, 60, 80},
                         Upright(10.3f + i * 17.6f, 110.7f, 45.2f, 60.1f),
                         i == 3 ? Color{0.6f, 0.6f, 0.6f, 1} : Color::White(),
                         std::nullopt});
    for (int i = 0; i < 6; ++i)  // a column of quarter-turned cards
        quads.push_back({card.get(),
                         {0, 0, 60, 80},
                         {{{200.4f, 5.5f + i * 12.3f},
                           {200.4f, 50.5f + i * 12.3f},
                           {140.2f, 50.5f + i * 12.3f},
                           {140.2f, 5.5f + i * 12.3f}}},
                         Color::White(),
                         std::nullopt});
    quads.push_back({card.get(),
                     {0, 0, 60, 80},
                     Upright(60, 100, 50, 70),
                     {1, 1, 1, 0.5f},
                     std::nullopt});  // see-through
    quads.push_back(
        {card.get(), {0, 0, 60, 80}, Turned({100, 150}, 40, 55, 20), Color::White(), std::nullopt});
    quads.push_back(
        {card.get(), {0, 0, 60, 80}, Upright(150, 120, 60, 80), Color::White(), RectF{160, 0, 20, 200}});
    quads.push_back({card.get(), {0, 0, 60, 80}, Upright(155, 125, 40, 50), Color::White(), std::nullopt});
    // Long spans turned half round, covered from their start: the samples further on must not shift.
    for (int i = 0; i < 3; ++i)
        quads.push_back({card.get(),
                         {0, 0, 60, 80},
                         Upright(237.3f - i * 41.7f, 197.1f, -223.7f, -71.3f),
                         Color::White(),
                         std::nullopt});

    Engine::OffscreenRenderer skipping(kWidth, kHeight);
    skipping.BeginFrame(Color::Black());
    for (const Quad& q : quads) skipping.DrawQuad(*q.texture, q.source, q.corners, q.tint, q.clip);
    skipping.EndFrame();
    Engine::SoftwareRasterizer plain;
    plain.Resize(kWidth, kHeight);
    plain.Clear(Color::Black(), plain.AllRows());
    for (const Quad& q : quads)
        plain.DrawQuad(Engine::PremultipliedImage(*q.texture), q.source, q.corners, q.tint, q.clip,
                       plain.AllRows());
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += skipping.PixelAt(x, y) != plain.PixelAt(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// Which quads count as covering opaquely, and how far in.
TEST(RasterizerTest, OpaqueCoversAreInsideUprightOpaqueQuadsOnly) {
    const auto card = CardFace(60, 80, 8);
    const Engine::PremultipliedImage image(*card);
    EXPECT_EQ(image.OpaqueInset({0, 0, 60, 80}), 4);  // the corners' cut reaches 4 texels in from the edges
    EXPECT_EQ(image.OpaqueInset({10, 10, 40, 60}), 0);
    EXPECT_EQ(image.OpaqueInset({0.5f, 0, 30, 80}), -1);  // not whole texels
    EXPECT_EQ(image.OpaqueInset({40, 0, 30, 80}), -1);    // past the image

    Engine::SoftwareRasterizer target;
    target.Resize(kWidth, kHeight);
    using Box = Engine::SoftwareRasterizer::Box;
    struct Case {
        const char* name;
        QuadCorners corners;
        Color tint;
        std::optional<RectF> clip;
        std::optional<Box> want;
    };
    // 60 × 80 texels on 120 × 160 pixels from (20, 20): the filter's taps stay 4 texels in while the sample
    // point is 4.5 texels (and the 0.05 margin) in, at 29.1 pixels; pixel 29's centre is past that.
    const Case cases[] = {
        {"upright", Upright(20, 20, 120, 160), Color::White(), std::nullopt, Box{29, 29, 131, 171}},
        {"grey tint", Upright(20, 20, 120, 160), {0.5f, 0.5f, 0.5f, 1}, std::nullopt, Box{29, 29, 131, 171}},
        {"clipped", Upright(20, 20, 120, 160), Color::White(), RectF{0, 0, 100.5f, 50}, Box{29, 29, 101, 50}},
        {"off screen", Upright(200, 150, 120, 160), Color::White(), std::nullopt,
         Box{209, 159, kWidth, kHeight}},
        {"quarter turn",
         {{{140, 20}, {140, 140}, {-20, 140}, {-20, 20}}},
         Color::White(),
         std::nullopt,
         Box{0, 29, 131, 131}},
        {"see-through", Upright(20, 20, 120, 160), {1, 1, 1, 0.9f}, std::nullopt, std::nullopt},
        {"turned", Turned({80, 100}, 120, 160, 10), Color::White(), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = target.OpaqueCover({0, 0, 60, 80}, 4, c.corners, c.tint, c.clip);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
        if (!got) continue;
        EXPECT_EQ(got->left, c.want->left) << c.name;
        EXPECT_EQ(got->top, c.want->top) << c.name;
        EXPECT_EQ(got->right, c.want->right) << c.name;
        EXPECT_EQ(got->bottom, c.want->bottom) << c.name;
    }
    EXPECT_FALSE(
        target.OpaqueCover({0, 0, 60, 80}, -1, Upright(20, 20, 120, 160), Color::White(), std::nullopt));
}

// Degenerate input draws nothing and does not crash; a quad far larger than the screen still draws.
TEST(RasterizerTest, DegenerateQuadsDrawNothingAndHugeOnesDraw) {
    const auto atlas = Pattern(16, 16, false);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    Engine::OffscreenRenderer renderer(64, 64);
    const auto lit = [&] {
        int count = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) count += renderer.PixelAt(x, y) != Color::Black() ? 1 : 0;
        return count;
    };
    const QuadCorners square{{{0, 0}, {60, 0}, {60, 60}, {0, 60}}};
    renderer.BeginFrame(Color::Black());
    const QuadCorners cases[] = {
        {{{10, 10}, {10, 10}, {10, 10}, {10, 10}}},  // a point
        {{{0, 0}, {60, 60}, {60, 60}, {0, 0}}},      // a line
        {{{0, 0}, {inf, 0}, {inf, 60}, {0, 60}}},    // not finite
        {{{nan, 0}, {60, 0}, {60, 60}, {0, 60}}},
        {{{0, 0}, {60, 0}, {60, 1e-12f}, {0, 1e-12f}}},  // a sliver: a huge texel step
    };
    for (const auto& corners : cases) renderer.DrawQuad(*atlas, {0, 0, 16, 16}, corners, Color::White());
    renderer.DrawQuad(*atlas, {100, 100, 16, 16}, square, Color::White());  // source outside the image
    renderer.DrawQuad(*atlas, {0, 0, 0, 16}, square, Color::White());       // empty source
    renderer.DrawQuad(*atlas, {0, 0, 16, 16}, square, {1, 1, 1, nan});
    renderer.FillRect({nan, 0, 10, 10}, Color::White());
    renderer.FillRect({0, 0, 10, 10}, Color::White(), RectF{nan, 0, 10, 10});
    renderer.EndFrame();
    EXPECT_EQ(lit(), 0);

    renderer.BeginFrame(Color::Black());
    renderer.DrawQuad(*atlas, {0, 0, 16, 16},
                      {{{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 1e30f}, {-1e30f, 1e30f}}}, Color::White());
    renderer.EndFrame();
    EXPECT_EQ(lit(), 64 * 64);
}

// A rounded shape as the UI draws it: nine slices of a small picture whose middle row, column and texel
// are flat, stretched far. The renderer fills flat slices with their one colour, blends translucent
// colour four pixels at a time and lets an opaque stretched texel hide what lies under it; the bytes are
// those of the plain path that filters and blends every pixel on its own.
TEST(RasterizerTest, FlatSlicesAndTranslucentFillsGiveThePlainPathsBytes) {
    constexpr int r = 6, side = 2 * r + 1;
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Distance of the texel centre past the quarter circles round the middle texel.
            const double px = x + 0.5, py = y + 0.5;
            const double dx = std::max({0.0, r - px, px - (r + 1)}), dy = std::max({0.0, r - py, py - (r + 1)});
            const double out = std::hypot(dx, dy) - r;
            pixels[(static_cast<size_t>(y) * side + x) * 4 + 3] = out < 0 ? 255 : out < 1 ? 140 : 0;
        }
    const auto rounded = Texture::Create(side, side, std::move(pixels));
    const auto felt = Pattern(kWidth, kHeight, false);
    const Color inks[] = {{0.08f, 0.22f, 0.14f, 1}, {1, 1, 1, 0.08f}, {0.9f, 0.3f, 0.2f, 0.55f}};
    struct Quad {
        const Texture* texture;
        RectF source;
        QuadCorners corners;
        Color tint;
    };
    std::vector<Quad> quads{{felt.get(), {0, 0, kWidth, kHeight}, Upright(0, 0, kWidth, kHeight), Color::White()}};
    // Nine slices at whole pixels in each ink, then a turned and a fractional middle.
    const float rf = static_cast<float>(r);
    for (int i = 0; i < 3; ++i) {
        const float left = 8 + i * 70.0f, top = 12 + i * 9.0f, w = 64, h = 150 - i * 30.0f;
        const float xs[4] = {left, left + rf, left + w - rf, left + w}, ys[4] = {top, top + rf, top + h - rf, top + h};
        const float us[4] = {0, rf, rf + 1, side}, vs[4] = {0, rf, rf + 1, side};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                quads.push_back({rounded.get(),
                                 {us[a], vs[b], us[a + 1] - us[a], vs[b + 1] - vs[b]},
                                 Upright(xs[a], ys[b], xs[a + 1] - xs[a], ys[b + 1] - ys[b]),
                                 inks[i]});
    }
    quads.push_back({rounded.get(), {rf, rf, 1, 1}, Turned({120, 160}, 90, 40.6f, 17), inks[2]});
    quads.push_back({rounded.get(), {rf, 0, 1, rf}, Upright(20.4f, 150.3f, 77.7f, 31.2f), inks[1]});
    // Opaque and stretched over the earlier ones at fractional edges: only its own pixels change.
    quads.push_back({rounded.get(), {rf, rf, 1, 1}, Upright(30.3f, 40.6f, 150.2f, 60.7f), inks[0]});

    struct Fill {
        RectF rect;
        Color color;
    };
    const Fill fills[] = {{{0, 0, kWidth, kHeight}, {0, 0, 0, 0.45f}},
                          {{17.2f, 3.7f, 101.5f, 93.3f}, {0.3f, 0.6f, 0.9f, 0.3f}},
                          {{150, 20, 3, 170}, {1, 0.9f, 0.5f, 0.7f}}};  // narrower than a vector step
    // A fill as the plain path sees it: one texel of its colour on the same rectangle.
    std::vector<std::shared_ptr<Texture>> swatches;
    for (const Fill& fill : fills) {
        const auto byte = [](float v) { return Color::ToByte(v); };
        swatches.push_back(Texture::Create(
            1, 1, {byte(fill.color.r), byte(fill.color.g), byte(fill.color.b), byte(fill.color.a)}));
    }

    Engine::OffscreenRenderer fast(kWidth, kHeight);
    fast.BeginFrame(Color::Black());
    for (const Quad& q : quads) fast.DrawQuad(*q.texture, q.source, q.corners, q.tint);
    for (const Fill& fill : fills) fast.FillRect(fill.rect, fill.color);
    fast.EndFrame();
    Engine::SoftwareRasterizer plain;
    plain.Resize(kWidth, kHeight);
    plain.Clear(Color::Black(), plain.AllRows());
    for (const Quad& q : quads)
        plain.DrawQuad(Engine::PremultipliedImage(*q.texture), q.source, q.corners, q.tint, std::nullopt,
                       plain.AllRows());
    for (size_t i = 0; i < std::size(fills); ++i)
        plain.DrawQuad(Engine::PremultipliedImage(*swatches[i]), {0, 0, 1, 1},
                       Upright(fills[i].rect.x, fills[i].rect.y, fills[i].rect.width, fills[i].rect.height),
                       Color::White(), std::nullopt, plain.AllRows());
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (fast.PixelAt(x, y) != plain.PixelAt(x, y) && differing++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
    EXPECT_EQ(differing, 0);

    const Engine::PremultipliedImage image(*rounded);
    EXPECT_EQ(image.UniformTexel({rf, rf, 1, 1}), Engine::PremultipliedImage::Premultiply(255, 255, 255, 255));
    EXPECT_TRUE(image.UniformTexel({0, rf, rf, 1}));
    EXPECT_FALSE(image.UniformTexel({0, 0, rf, rf})) << "a corner";
    EXPECT_FALSE(image.UniformTexel({0.5f, rf, 2, 1})) << "not whole texels";
}

// The renderer skips (and never decodes) a quad that Reaches says draws nothing, so Reaches must hold for
// every quad that lights a pixel; along the pixel-centre edges it is exact for upright quads.
TEST(RasterizerTest, OnlyQuadsThatDrawNothingAreOutOfReach) {
    const auto texture = Pattern(16, 16, false);
    const Engine::PremultipliedImage image(*texture);
    const auto upright = [](float left, float top, float right, float bottom) {
        return QuadCorners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    };
    struct Case {
        const char* what;
        QuadCorners corners;
        std::optional<RectF> clip;
        bool reached;  // what Reaches gives
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"inside", upright(10, 10, 20, 20), std::nullopt, true},
        {"left of the target, up to a pixel centre", upright(-30, 10, 0.5f, 20), std::nullopt, false},
        {"left of the target, just past a centre", upright(-30, 10, 0.51f, 20), std::nullopt, true},
        {"right of the target, just past its last centre", upright(63.51f, 10, 90, 20), std::nullopt, false},
        {"right of the target, from its last centre", upright(63.5f, 10, 90, 20), std::nullopt, true},
        {"above the target", upright(10, -30, 20, 0.5f), std::nullopt, false},
        {"below the target", upright(10, 63.51f, 20, 90), std::nullopt, false},
        {"far off", upright(1000, 1000, 1100, 1100), std::nullopt, false},
        {"outside the clip", upright(10, 10, 20, 20), RectF{30, 30, 10, 10}, false},
        {"touching the clip's pixels", upright(10, 10, 30.6f, 20), RectF{30.2f, 0, 10, 64}, true},
        {"an empty clip", upright(10, 10, 20, 20), RectF{15, 15, 0, 0}, false},
        {"turned, across the target's corner", {{{-10, 5}, {5, -10}, {20, 5}, {5, 20}}}, std::nullopt, true},
        // Only its bounding box reaches the target: kept, which costs a decoding but no pixel.
        {"turned, beside the corner", {{{-14, -6}, {-6, -14}, {2, -6}, {-6, 2}}}, std::nullopt, true},
        {"not finite", upright(nan, 10, 20, 20), std::nullopt, false},
    };
    for (const Case& c : cases) {
        Engine::SoftwareRasterizer target;
        target.Resize(64, 64);
        target.Clear(Color::Black(), target.AllRows());
        target.DrawQuad(image, {0, 0, 16, 16}, c.corners, Color::White(), c.clip, target.AllRows());
        bool lit = false;
        for (int y = 0; y < 64 && !lit; ++y)
            for (int x = 0; x < 64 && !lit; ++x) lit = target.PixelAt(x, y) != Color::Black();
        const bool reached = target.Reaches(c.corners, c.clip);
        EXPECT_EQ(reached, c.reached) << c.what;
        if (lit) {
            EXPECT_TRUE(reached) << c.what << ": it drew";
        }
        if (!reached) {
            EXPECT_FALSE(lit) << c.what;
        }
    }
}

}  // namespace
