/*
 * Checks the pixels that OffscreenRenderer really produces, for sprites drawn from a world and for
 * rectangles and quads drawn directly. Draws go between BeginFrame and EndFrame, and the result is
 * read back with PixelAt or through a saved PNG. Sample points are chosen well inside or outside
 * an expected shape, because colours at edges depend on filtering. The last tests cover resizing,
 * a failed save and renderers made by the factory to fit a device.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "SpriteWorldFixture.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Render/RendererFactory.h"
#include "engine/World/WorldRenderer.h"

namespace {

// Compares channel by channel, alpha included. The default tolerance of 0.06 is about 15 steps of
// an 8-bit channel, which leaves room for rounding.
bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// The art's colour around a point when it is the same all around (not an edge of the ink).
std::optional<Engine::Color> Uniform(const Engine::Texture& art, int x, int y, int radius) {
    const Engine::Color centre = art.PixelAt(x, y);
    // Scans a square of 2 * radius + 1 texels a side and gives up at the first one that differs
    // from the centre.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (!Near(art.PixelAt(x + dx, y + dy), centre, 0.05f)) return std::nullopt;
    return centre;
}

// Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict) about a literal + std::string chain here.
std::string Text(Engine::Color c) {
    std::string text = "(";
    for (float channel : {c.r, c.g, c.b, c.a}) text.append(std::to_string(channel)).append(", ");
    // Drops the ", " left after the last channel.
    text.resize(text.size() - 2);
    text += ')';
    return text;
}

class OffscreenTest : public SpriteWorldFixture {
protected:
    Engine::OffscreenRenderer renderer{kWidth, kHeight};
    TempFolder folder;

    void Draw() {
        // This dark green is the felt that the tests look for wherever no sprite should be.
        renderer.BeginFrame({0, 0.25f, 0, 1});
        Engine::WorldRenderer::DrawSprites(World(), renderer);
        renderer.EndFrame();
    }
    // The frame as written to disk and read back.
    std::shared_ptr<Engine::Texture> Screenshot() {
        const std::string file = folder / "shot.png";
        // Going through a file tests the PNG writer along with the drawing, since the result is
        // decoded from disk again.
        EXPECT_TRUE(renderer.SavePng(file));
        return Engine::AssetStore::DecodePng(file);
    }
};

TEST_F(OffscreenTest, TheScreenshotShowsTheAceOfSpadesWhereItWasPut) {
    Engine::AssetStore assets(HEARTS_BUILD_ASSETS_DIR);
    const auto atlas = assets.LoadAtlas("CardFaces/Set0-Atlas");
    // Stops the test here, because the next line dereferences the atlas.
    ASSERT_NE(atlas, nullptr);
    const Engine::Sprite& ace = *atlas->Find("AS");
    // 1.25 units wide at 200 pixels a unit: 250 pixels, its top-left corner at pixel (700, 400).
    auto& card = World().CreateObject("AS");
    const float w = ace.WorldWidth(), h = ace.WorldHeight();
    // The left edge is at x = -2.5 + 3.5 = 1, which is pixel (1 + 2.5) * 200 = 700, and the top at
    // y = 5 - 2 = 3, which is pixel (5 - 3) * 200 = 400. Half the size is added because the
    // position is the card's centre.
    Engine::Transform::Of(card).SetLocalPosition({-2.5f + 3.5f + w / 2, 5 - 2 - h / 2, 0});
    card.AddComponent<Engine::SpriteRenderer>().SetSprite(ace);
    Draw();
    const auto shot = Screenshot();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), kWidth);
    ASSERT_EQ(shot->Height(), kHeight);

    const Engine::Texture& art = *ace.GetTexture();
    // Texels of the art for each screen pixel, used to get from a sampled pixel back to the art.
    const float pixelsPerScreenPixel = ace.Rect().width / (w * 200);
    // Sample the card on a grid and compare with the art itself, dark ink as well as white card.
    int compared = 0, dark = 0;
    // Steps 1 to 11 of 12 give 121 samples and keep them off the card's border.
    for (int gx = 1; gx < 12; ++gx)
        for (int gy = 1; gy < 12; ++gy) {
            const int sx = 700 + static_cast<int>(gx / 12.0f * w * 200);
            const int sy = 400 + static_cast<int>(gy / 12.0f * h * 200);
            // The added 0.5 takes the middle of the screen pixel before it is scaled to texels.
            const int ax = static_cast<int>(ace.Rect().x + (sx - 700 + 0.5f) * pixelsPerScreenPixel);
            const int ay = static_cast<int>(ace.Rect().y + (sy - 400 + 0.5f) * pixelsPerScreenPixel);
            // The radius covers two screen pixels in texels, plus one for rounding. If the art is
            // even over that area, filtering can't change the colour much.
            const auto uniform = Uniform(art, ax, ay, static_cast<int>(2 * pixelsPerScreenPixel) + 1);
            if (!uniform) continue;  // an edge: filtering decides its exact shade
            const Engine::Color want = *uniform;
            EXPECT_TRUE(Near(shot->PixelAt(sx, sy), want, 0.25f))
                << "at " << sx << ", " << sy << ": " << Text(shot->PixelAt(sx, sy)) << " vs " << Text(want);
            ++compared;
            if (want.r < 0.3f) ++dark;
        }
    // Skipped samples check nothing, so without this minimum the test could pass having compared
    // none.
    EXPECT_GE(compared, 80);
    EXPECT_GE(dark, 3);  // some samples fall on the big spade
    // The felt shows just outside the card.
    EXPECT_TRUE(Near(shot->PixelAt(690, 500), {0, 0.25f, 0, 1}));
    EXPECT_TRUE(Near(shot->PixelAt(960, 500), {0, 0.25f, 0, 1}));
}

TEST_F(OffscreenTest, ATiltedCardCoversANarrowerStrip) {
    auto& card = Card("red", {0, 0, 0}, {1, 0, 0, 1});  // 200 × 280 pixels centred on (500, 1000)
    // The turn halves the width to 100 pixels, so the card covers x 450 to 550 and still y 860 to
    // 1140.
    Engine::Transform::Of(card).SetLocalEulerAngles({0, 60, 0});
    Draw();
    EXPECT_TRUE(Near(renderer.PixelAt(500, 1000), {1, 0, 0, 1}));
    // This point and the next lie 5 pixels inside the narrowed sides, and the next is also 10
    // below the top edge.
    EXPECT_TRUE(Near(renderer.PixelAt(455, 1000), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(renderer.PixelAt(545, 870), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(renderer.PixelAt(410, 1000), {0, 0.25f, 0, 1}));  // inside the untilted card
    EXPECT_TRUE(Near(renderer.PixelAt(590, 1000), {0, 0.25f, 0, 1}));
}

TEST_F(OffscreenTest, LaterSpritesCoverEarlierOnesAndTintsMultiply) {
    Card("back", {0, 0, 1}, {1, 1, 1, 1});
    auto& front = Card("front", {0.5f, 0, 0}, {1, 1, 1, 1});
    front.GetComponent<Engine::SpriteRenderer>()->SetColor({0, 0, 1, 1});
    Draw();
    // The back card covers x 400 to 600 and the front one 500 to 700, so 450 shows only the back
    // and 550 lies in both.
    EXPECT_TRUE(Near(renderer.PixelAt(450, 1000), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(renderer.PixelAt(550, 1000), {0, 0, 1, 1}));
    // Half-transparent tint blends over what is below.
    front.GetComponent<Engine::SpriteRenderer>()->SetColor({0, 0, 1, 0.5f});
    Draw();
    // Half of blue (0, 0, 1) plus half of the white below gives (0.5, 0.5, 1).
    EXPECT_TRUE(Near(renderer.PixelAt(550, 1000), {0.5f, 0.5f, 1, 1}));
}

TEST_F(OffscreenTest, FillRectAndQuadsKeepToTheirClip) {
    const auto texture = Engine::Texture::Filled(8, 8, {1, 1, 0, 1});
    renderer.BeginFrame(Engine::Color::Black());
    // The rectangle spans 100 to 300 both ways and the clip starts at 150, so (120, 120) stays
    // black and (200, 200) turns red.
    renderer.FillRect({100, 100, 200, 200}, {1, 0, 0, 1}, Engine::RectF{150, 150, 400, 400});
    // The clip ends at x 500 and y 200. Of the quad, (450, 150) is kept, while (550, 150) is cut
    // off on the right and (450, 250) at the bottom.
    renderer.DrawQuad(*texture, {0, 0, 8, 8}, {{{400, 100}, {600, 100}, {600, 300}, {400, 300}}},
                      Engine::Color::White(), Engine::RectF{0, 0, 500, 200});
    // A clip of zero size hides everything, unlike leaving the clip out, which draws the whole
    // shape.
    renderer.FillRect({700, 700, 50, 50}, {0, 1, 0, 1}, Engine::RectF{0, 0, 0, 0});  // empty clip: nothing
    renderer.EndFrame();
    EXPECT_TRUE(Near(renderer.PixelAt(120, 120), Engine::Color::Black()));
    EXPECT_TRUE(Near(renderer.PixelAt(200, 200), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(renderer.PixelAt(450, 150), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(renderer.PixelAt(550, 150), Engine::Color::Black()));
    EXPECT_TRUE(Near(renderer.PixelAt(450, 250), Engine::Color::Black()));
    EXPECT_TRUE(Near(renderer.PixelAt(720, 720), Engine::Color::Black()));
}

TEST_F(OffscreenTest, APictureOutOfSightIsNeverDecoded) {
    int reads = 0;
    // The pixels come from a callback that counts its calls, so the test can tell when the
    // renderer asks for them.
    const auto picture = Engine::Texture::FromSource(8, 8, [&reads] {
        ++reads;
        std::vector<uint8_t> pixels(8 * 8 * 4, 255);
        for (size_t i = 0; i < pixels.size(); i += 4) pixels[i + 1] = pixels[i + 2] = 0;  // red
        return pixels;
    });
    const Engine::RectF whole{0, 0, 8, 8};
    renderer.BeginFrame(Engine::Color::Black());
    // Lies wholly to the right of the target.
    renderer.DrawQuad(*picture, whole, {{{kWidth + 10.0f, 100}, {kWidth + 90.0f, 100}, {kWidth + 90.0f, 180},
                                         {kWidth + 10.0f, 180}}},
                      Engine::Color::White());
    // Lies on the target, but its clip is elsewhere: 300 to 350 against a quad from 100 to 180.
    renderer.DrawQuad(*picture, whole, {{{100, 100}, {180, 100}, {180, 180}, {100, 180}}}, Engine::Color::White(),
                      Engine::RectF{300, 300, 50, 50});
    renderer.EndFrame();
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(Near(renderer.PixelAt(140, 140), Engine::Color::Black()));

    // Scrolled into sight, it is read once and drawn.
    renderer.BeginFrame(Engine::Color::Black());
    // The clip shows only 300 to 350 of this quad, so (320, 320) is red and (360, 360) stays
    // black.
    renderer.DrawQuad(*picture, whole, {{{300, 300}, {380, 300}, {380, 380}, {300, 380}}}, Engine::Color::White(),
                      Engine::RectF{300, 300, 50, 50});
    renderer.EndFrame();
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(Near(renderer.PixelAt(320, 320), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(renderer.PixelAt(360, 360), Engine::Color::Black()));
}

TEST_F(OffscreenTest, ResizingKeepsDrawingAndAFreedTextureIsNotReused) {
    {
        // Drawn once and freed at the end of this block. The green texture made later may get the
        // same address, so a renderer that knew textures by address alone could paint red again.
        auto temporary = Engine::Texture::Filled(4, 4, {1, 0, 0, 1});
        renderer.BeginFrame(Engine::Color::Black());
        renderer.DrawQuad(*temporary, {0, 0, 4, 4}, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
                          Engine::Color::White());
        renderer.EndFrame();
    }
    renderer.Resize(300, 200);
    auto green = Engine::Texture::Filled(4, 4, {0, 1, 0, 1});
    renderer.BeginFrame(Engine::Color::Black());
    renderer.DrawQuad(*green, {0, 0, 4, 4}, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, Engine::Color::White());
    renderer.EndFrame();
    EXPECT_EQ(renderer.Width(), 300);
    EXPECT_TRUE(Near(renderer.PixelAt(5, 5), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(renderer.PixelAt(299, 199), Engine::Color::Black()));
    // One past the last column reads as clear, not as the black background.
    EXPECT_EQ(renderer.PixelAt(300, 5), Engine::Color::Clear());
}

TEST_F(OffscreenTest, SavingToAMissingFolderFailsWithALog) {
    Draw();
    // The failure shows in the return value and as exactly one logged error, not as an exception.
    EXPECT_FALSE(renderer.SavePng(folder / "no/such/folder/shot.png"));
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(OffscreenTest, BackEndsTakeTheDeviceScreenAndFollowItsChanges) {
    Platform::DeviceProfile device;
    for (auto backEnd : {Engine::RenderBackEnd::Offscreen, Engine::RenderBackEnd::None}) {
        auto made = Engine::RendererFactory::Create(backEnd, device);
        EXPECT_EQ(made->Width(), 1080);
        EXPECT_EQ(made->Height(), 1920);
        // False means the size already matched; true, after the turn below, means the renderer was
        // resized.
        EXPECT_FALSE(Engine::RendererFactory::FitToDevice(*made, device));
        std::swap(device.ScreenWidth, device.ScreenHeight);  // the test turns the device
        EXPECT_TRUE(Engine::RendererFactory::FitToDevice(*made, device));
        EXPECT_EQ(made->Width(), 1920);
        EXPECT_EQ(made->Height(), 1080);
        // Turns the device back, so the next back end also starts from 1080 x 1920.
        std::swap(device.ScreenWidth, device.ScreenHeight);
    }
    // The size checks hold for both back ends, so the cast confirms that Offscreen really gives an
    // OffscreenRenderer.
    EXPECT_NE(dynamic_cast<Engine::OffscreenRenderer*>(
                  Engine::RendererFactory::Create(Engine::RenderBackEnd::Offscreen, device).get()),
              nullptr);
}

}  // namespace
