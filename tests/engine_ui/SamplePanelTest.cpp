/*
 * Draws the sample panel offscreen and checks the picture by its pixels, then presses its widgets
 * through the event system. Positions come from the laid-out rectangles rather than fixed
 * coordinates, so the tests survive changes in text height. Corners have y upwards while pixels
 * count down from the top, so sampling needs a flip. The last test draws at a smaller size to look
 * for gaps between the pieces of the rounded panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "TempFolder.h"
#include "SamplePanel.h"
#include "UiFixture.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/UiRenderer.h"

using namespace Engine::Ui;

namespace {

// The font is declared before the parts because Build needs it, and the renderer has the same size
// as the default canvas, so a unit is a pixel.
class SamplePanelTest : public UiFixture {
protected:
    // The centre of an object's rectangle in target pixels (top-left origin).
    static Engine::Vector2 Centre(const Engine::GameObject& object) {
        // Corners 0 and 2 are opposite, bottom-left and top-right, so their average is the centre.
        // The flip uses the full default height and holds only for a target of that size.
        const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
        return {(corners[0].x + corners[2].x) / 2,
                SamplePanel::kScreenHeight - (corners[0].y + corners[2].y) / 2};
    }
    // The plain mean of the three channels on a 0..255 scale; alpha is ignored.
    static int Brightness(Engine::Color c) { return static_cast<int>((c.r + c.g + c.b) / 3 * 255); }

    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
    SamplePanel::Parts parts = SamplePanel::Build(World(), *font);
    Engine::OffscreenRenderer renderer{SamplePanel::kScreenWidth, SamplePanel::kScreenHeight};
    UiRenderer ui;

    void Render() {
        renderer.BeginFrame(Engine::Color::Black());
        ui.Draw(World(), renderer);
        renderer.EndFrame();
    }
};

TEST_F(SamplePanelTest, LaysOutAndDrawsItsParts) {
    // The frame is drawn before any position is read, so the rectangles below are those of the
    // picture.
    Render();
    // The panel is laid out around its content and centred.
    const auto& panel = *parts.Panel->GetComponent<RectTransform>();
    EXPECT_GT(panel.Height(), 600);
    const auto centre = Centre(*parts.Panel);
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 960, 1);
    // Green button, dimmed table outside, dark title strokes on white.
    const auto button = Centre(*parts.Button);
    // 300 left of the centre avoids the caption. The button is 772 wide, so its straight part
    // reaches 386 - 66 = 320 from the centre and the sample is still inside it.
    const auto buttonColour = renderer.PixelAt(static_cast<int>(button.x) - 300, static_cast<int>(button.y));
    EXPECT_GT(buttonColour.g, buttonColour.r + 0.2f);
    const auto corner = renderer.PixelAt(20, 20);
    EXPECT_LT(Brightness(corner), 80);
    const auto title = Centre(*parts.Title);
    int dark = 0;
    // Counts dark pixels along one row through the middle of the title; more than 20 means that
    // letters were really drawn.
    for (int x = 300; x < 780; ++x) dark += Brightness(renderer.PixelAt(x, static_cast<int>(title.y))) < 100;
    EXPECT_GT(dark, 20);
    // The panel reaches 450 from its centre and the title's row only 386, so 420 falls in the
    // padding.
    const auto beside = renderer.PixelAt(static_cast<int>(centre.x) - 420, static_cast<int>(title.y));
    EXPECT_GT(Brightness(beside), 240);  // panel white at the edge of the title row
    EXPECT_GT(ui.CachedTextures(), 3u);

    TempFolder folder;
    ASSERT_TRUE(renderer.SavePng(folder / "panel.png"));
    // A size limit catches an empty or cut-off file without depending on the exact encoding.
    EXPECT_GT(std::filesystem::file_size(folder / "panel.png"), 1000u);
}

TEST_F(SamplePanelTest, ItsWidgetsWorkThroughTheEventSystem) {
    auto& events = World().CreateObject("EventSystem").AddComponent<EventSystem>();
    Render();
    int plays = 0;
    // The listener captures the counter by reference, and the counter outlives the presses below.
    parts.Button->GetComponent<Button>()->OnClick().AddListener([&] { ++plays; });
    auto& toggle = *parts.Toggle->GetComponent<Toggle>();
    const auto button = Centre(*parts.Button);
    // Press and release at the same point make one click.
    events.PointerPressed(button);
    events.PointerReleased(button);
    const auto row = Centre(*parts.Toggle);
    events.PointerPressed(row);
    events.PointerReleased(row);
    EXPECT_EQ(plays, 1);
    // Build leaves the toggle on, so a single click must turn it off.
    EXPECT_FALSE(toggle.IsOn());
    // The rules link sits in the body text.
    const auto& body = *parts.Body->GetComponent<Text>();
    bool found = false;
    // LinkAt takes screen points with y upwards, so the corners are used without the flip. The
    // scan moves in steps of 4 and both loops stop at the first hit.
    const auto bodyRect = parts.Body->GetComponent<RectTransform>()->WorldCorners();
    for (float y = bodyRect[0].y; y < bodyRect[1].y && !found; y += 4)
        for (float x = bodyRect[0].x; x < bodyRect[2].x && !found; x += 4)
            found = body.LinkAt({x, y}) == "rules";
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

// At a fractional scale the nine-slice cells of the rounded panel meet at fractions of a pixel.
using SamplePanelScaledTest = UiFixture;

// At 720 wide the scale is 2/3, so the corner radius of 40 becomes 26.67 pixels and the cell edges
// fall between pixels. A gap there would let the darker layers behind show through the white
// panel.
TEST_F(SamplePanelScaledTest, NineSliceCellsMeetWithoutSeams) {
    const auto font = Engine::Font::DejaVuSans();
    const auto parts = SamplePanel::Build(World(), *font, 720, 1280);
    Engine::OffscreenRenderer renderer(720, 1280);
    UiRenderer ui;
    renderer.BeginFrame(Engine::Color::Black());
    ui.Draw(World(), renderer);
    renderer.EndFrame();
    const auto corners = parts.Panel->GetComponent<RectTransform>()->WorldCorners();
    const int left = static_cast<int>(corners[0].x), right = static_cast<int>(corners[2].x);
    const int top = 1280 - static_cast<int>(corners[1].y);
    // Rounded up to 27, the first whole pixel past the curve. The bands checked lie 26 to 28
    // pixels in from the edge, inside the padding of about 43, so no text or widget can darken
    // them.
    const int radius = static_cast<int>(std::ceil(40 * 720.0 / 1080));
    // Along the row where the top corners' cells end, and down the column where the right ones begin.
    for (int x = left + radius; x < right - radius; ++x)
        for (int y = top + radius - 1; y <= top + radius + 1; ++y)
            ASSERT_GT(renderer.PixelAt(x, y).r, 0.95f) << x << "," << y;
    // Starts below the corner and covers 54 rows, three pixels wide around the edge between cells.
    for (int y = top + radius; y < top + 3 * radius; ++y)
        for (int x = right - radius - 1; x <= right - radius + 1; ++x)
            ASSERT_GT(renderer.PixelAt(x, y).r, 0.95f) << x << "," << y;
}

}  // namespace
