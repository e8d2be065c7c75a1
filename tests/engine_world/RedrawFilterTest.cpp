/*
 * Checks that a redraw filter placed before a renderer holds back a frame equal to the last one it
 * passed and lets a differing one through. A test draws the same small scene through the filter
 * several times, changing the scene or the target in between. What arrived is read from two
 * places: the frame count of the back end behind the filter, and the commands its inner null
 * renderer kept. Each test builds its own target and filter, because the remembered frame carries
 * over from one draw to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render/NullRenderer.h"
#include "engine/Render/RedrawFilter.h"

namespace {

using Engine::Color;
using Engine::QuadCorners;
using Engine::RectF;

// A back end that loses its picture when told to, as a window does when it is uncovered.
class LosingRenderer final : public Engine::Renderer {
public:
    int Width() const override { return inner.Width(); }
    int Height() const override { return inner.Height(); }
    void Resize(int width, int height) override { inner.Resize(width, height); }
    void BeginFrame(Color clear) override { inner.BeginFrame(clear); }
    void DrawQuad(const Engine::Texture& texture, const RectF& source, const QuadCorners& corners, Color tint,
                  const std::optional<RectF>& clip) override {
        inner.DrawQuad(texture, source, corners, tint, clip);
    }
    void FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip) override {
        inner.FillRect(rect, color, clip);
    }
    void EndFrame() override {
        inner.EndFrame();
        // Counts the frames that got past the filter, since a held-back frame must not reach this
        // call.
        ++frames;
    }
    // Reading the flag clears it, so one loss is reported once. If it stayed set, later unchanged
    // frames would look lost too and would be drawn again.
    bool TakePictureLost() override { return std::exchange(lost, false); }

    Engine::NullRenderer inner{100, 80};
    bool lost = false;
    int frames = 0;
};

// One picture: a card-like quad over a filled panel, each part open to change.
struct Scene {
    std::shared_ptr<Engine::Texture> texture = Engine::Texture::Filled(4, 4, Color::White());
    Color clear = Color::Black();
    RectF source{0, 0, 4, 4};
    QuadCorners corners{{{10, 10}, {30, 10}, {30, 40}, {10, 40}}};
    Color tint = Color::White();
    std::optional<RectF> clip;
    RectF panel{0, 60, 100, 20};
    Color panelColor{0.2f, 0.4f, 0.2f, 1};
    // Swaps the order of two otherwise equal commands, so a test can change the order and nothing
    // else.
    bool panelFirst = false;

    void Draw(Engine::Renderer& renderer) const {
        renderer.BeginFrame(clear);
        if (panelFirst) renderer.FillRect(panel, panelColor);
        renderer.DrawQuad(*texture, source, corners, tint, clip);
        if (!panelFirst) renderer.FillRect(panel, panelColor);
        renderer.EndFrame();
    }
};

TEST(RedrawFilterTest, AnUnchangedFrameStopsAtTheFilterAndAPassedOneArrivesWhole) {
    LosingRenderer target;
    Engine::RedrawFilter filter(target);
    Scene scene;
    scene.Draw(filter);
    EXPECT_TRUE(filter.LastFramePassed()) << "the first frame always goes";
    for (int i = 0; i < 5; ++i) scene.Draw(filter);
    EXPECT_FALSE(filter.LastFramePassed());
    // Six draws of one scene, and only the first reached the target.
    EXPECT_EQ(target.frames, 1);
    EXPECT_EQ(filter.FramesPassed(), 1);

    const auto& drawn = target.inner.LastFrame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, Engine::DrawCommand::Kind::Quad);
    // Compared by address: the command must name the very texture the scene holds, not one that
    // looks like it.
    EXPECT_EQ(drawn[0].texture, scene.texture.get());
    EXPECT_EQ(drawn[0].corners, scene.corners);
    EXPECT_EQ(drawn[1].kind, Engine::DrawCommand::Kind::Rect);
    EXPECT_EQ(drawn[1].source, scene.panel);
    EXPECT_EQ(drawn[1].color, scene.panelColor);
}

TEST(RedrawFilterTest, AnyChangeOnScreenPassesTheFrame) {
    // Several entries leave the visible pixels as they were. The other texture has the same size
    // and colour, the clip of 50 by 50 holds the whole quad (x 10 to 30, y 10 to 40), and the quad
    // and the panel do not overlap, so their order does not show. The filter therefore has to
    // compare the drawing commands, not the resulting picture.
    const std::vector<std::pair<std::string, std::function<void(Scene&)>>> changes = {
        {"the clear colour", [](Scene& s) { s.clear = Color::White(); }},
        {"a corner moved by a tenth of a pixel", [](Scene& s) { s.corners[2].x += 0.1f; }},
        {"a fade", [](Scene& s) { s.tint.a = 0.99f; }},
        {"another region of the texture",
         [](Scene& s) {
             s.source = {1, 0, 3, 4};
         }},
        {"another texture", [](Scene& s) { s.texture = Engine::Texture::Filled(4, 4, Color::White()); }},
        {"a clip",
         [](Scene& s) {
             s.clip = RectF{0, 0, 50, 50};
         }},
        {"the panel's colour", [](Scene& s) { s.panelColor.g = 0.5f; }},
        {"the panel's size", [](Scene& s) { s.panel.height = 21; }},
        {"the draw order", [](Scene& s) { s.panelFirst = true; }},
    };
    for (const auto& [what, change] : changes) {
        LosingRenderer target;
        Engine::RedrawFilter filter(target);
        Scene scene;
        scene.Draw(filter);
        scene.Draw(filter);
        change(scene);
        scene.Draw(filter);
        EXPECT_TRUE(filter.LastFramePassed()) << what;
        // The changed frame must have replaced the remembered one. A filter still comparing with
        // the first frame would pass this one again and make the count 3.
        scene.Draw(filter);
        EXPECT_FALSE(filter.LastFramePassed()) << what << ", once drawn, is the new unchanged screen";
        EXPECT_EQ(target.frames, 2) << what;
    }
}

TEST(RedrawFilterTest, ALostPictureAResizeOrAnInvalidationDrawsTheSameFrameAgain) {
    LosingRenderer target;
    Engine::RedrawFilter filter(target);
    Scene scene;
    scene.Draw(filter);
    target.lost = true;
    scene.Draw(filter);
    EXPECT_TRUE(filter.LastFramePassed()) << "an uncovered window";
    // The size goes from 100 by 80 to 80 by 100 and must be handed on to the target as well as
    // making the filter forget its frame.
    filter.Resize(80, 100);
    EXPECT_EQ(target.Width(), 80);
    scene.Draw(filter);
    EXPECT_TRUE(filter.LastFramePassed()) << "a resized target";
    filter.Invalidate();
    scene.Draw(filter);
    EXPECT_TRUE(filter.LastFramePassed()) << "an invalidation";
    scene.Draw(filter);
    EXPECT_FALSE(filter.LastFramePassed());
    // The first draw, the loss, the resize and the invalidation give one frame each; the fifth
    // draw is held back.
    EXPECT_EQ(target.frames, 4);
}

TEST(RedrawFilterTest, DrawsOutsideAFrameAreIgnoredAsTheBackEndsIgnoreThem) {
    LosingRenderer target;
    Engine::RedrawFilter filter(target);
    Scene scene;
    scene.Draw(filter);
    // This comes between frames. Were it recorded, the next frame would hold an extra command and
    // be taken for a change.
    filter.FillRect({0, 0, 5, 5}, Color::White());
    // An end without a begin must not reach the target as a frame, or the count below would be 2.
    filter.EndFrame();
    scene.Draw(filter);
    EXPECT_FALSE(filter.LastFramePassed());
    EXPECT_EQ(target.frames, 1);
}

}  // namespace
