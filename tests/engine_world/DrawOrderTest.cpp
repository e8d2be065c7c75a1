/*
 * Checks which sprites the world draws, in what order and with which quads. Cards from the fixture
 * go through WorldRenderer into a NullRenderer, which draws no picture but keeps the commands of
 * the last frame for the tests to read. Order tests compare object names from back to front;
 * geometry tests compare the four pixel corners of the single command. Pixels have their origin at
 * the top left here, at 200 a unit until a test resizes the renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "SpriteWorldFixture.h"
#include "engine/Render/NullRenderer.h"
#include "engine/World/WorldRenderer.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

class DrawOrderTest : public SpriteWorldFixture {
protected:
    Engine::NullRenderer renderer{kWidth, kHeight};

    // Runs a whole frame and returns the renderer's own list, so read the result before drawing
    // again.
    const std::vector<Engine::DrawCommand>& Draw() {
        renderer.BeginFrame(Engine::Color::Black());
        Engine::WorldRenderer::DrawSprites(World(), renderer);
        renderer.EndFrame();
        return renderer.LastFrame();
    }
    // Names of the drawn objects, back to front.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (auto* sprite : Engine::WorldRenderer::DrawOrder(World(), Camera()))
            names.push_back(sprite->Owner().Name());
        // DrawOrder only lists the sprites; this also runs the real draw and expects one command
        // for each name.
        EXPECT_EQ(Draw().size(), names.size());
        return names;
    }
};

// The last two arguments of Card are the layer and the order within it. The layer outranks the
// rest: "below" has order 50 and is nearest, yet layer -1 puts it first. Depth decides only
// between equal layer and order, and equal depth falls back to creation, as with tieA and tieB.
TEST_F(DrawOrderTest, LayerThenOrderThenFarthestFirstThenCreation) {
    Card("near", {0, 0, -1});
    Card("far", {0, 0, 1});
    Card("order2", {0, 0, 5}, {}, 0, 2);
    Card("order1", {0, 0, -5}, {}, 0, 1);
    Card("layer1", {0, 0, 9}, {}, 1, -10);
    Card("tieA", {0, 0, 0});
    Card("tieB", {0, 0, 0});
    Card("below", {0, 0, -9}, {}, -1, 50);
    EXPECT_EQ(Order(), (std::vector<std::string>{"below", "far", "tieA", "tieB", "near", "order1", "order2",
                                                 "layer1"}));
}

TEST_F(DrawOrderTest, ChildDepthIsItsWorldDepth) {
    auto& hand = Card("hand", {0, 0, 0});
    Card("child", {0, 0, -0.1f}, {}, 0, 0, &hand);
    Engine::Transform::Of(hand).SetLocalPosition({0, 0, 1});  // child now at world z 0.9
    Card("loose", {0, 0, 0.95f});
    // Farthest first by world z: 1, then 0.95, then 0.9.
    EXPECT_EQ(Order(), (std::vector<std::string>{"hand", "loose", "child"}));
}

// Each card after the first is left out for a different reason, so a failure names the rule that
// broke. The last one, at z -20, lies behind the camera at z -10.
TEST_F(DrawOrderTest, HiddenSpritesAreNotDrawn) {
    Card("shown", {0, 0, 0});
    Card("disabled", {0, 0, 0}).GetComponent<Engine::SpriteRenderer>()->SetEnabled(false);
    Card("inactive", {0, 0, 0}).SetActive(false);
    Card("transparent", {0, 0, 0}).GetComponent<Engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
    Card("empty", {0, 0, 0}).GetComponent<Engine::SpriteRenderer>()->SetSprite(std::nullopt);
    Card("behind camera", {0, 0, -20});
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawOrderTest, TintAndSourceRectReachTheRenderer) {
    auto& card = Card("card", {0, 0, 0});
    card.GetComponent<Engine::SpriteRenderer>()->SetColor({0.5f, 0.5f, 0.5f, 0.8f});
    const auto& commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].color, (Engine::Color{0.5f, 0.5f, 0.5f, 0.8f}));
    EXPECT_EQ(commands[0].source, (Engine::RectF{0, 0, 100, 140}));
    EXPECT_EQ(commands[0].texture,
              card.GetComponent<Engine::SpriteRenderer>()->GetSprite()->GetTexture().get());
}

// Corners come in the order top left, top right, bottom right, bottom left of the unturned sprite,
// and keep that order when it turns. The tolerance is a hundredth of a pixel.
void ExpectCorners(const Engine::QuadCorners& actual, const std::array<Vector2, 4>& expected) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << "corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << "corner " << i;
    }
}

TEST_F(DrawOrderTest, QuadCornersFollowPositionScaleAndTilt) {
    // 1 × 1.4 units at 200 pixels a unit, centred on (0.5, 1): pixel centre (600, 800).
    auto& card = Card("card", {0.5f, 1, 0});
    // Half the size is 100 by 140 pixels, so x runs from 600 - 100 to 600 + 100 and y from 800 -
    // 140 to 800 + 140.
    ExpectCorners(Draw().at(0).corners, {{{500, 660}, {700, 660}, {700, 940}, {500, 940}}});

    // Turned 60 degrees about y: half as wide, same height, still centred.
    Engine::Transform::Of(card).SetLocalEulerAngles({0, 60, 0});
    // The cosine of 60 degrees is 0.5, which shrinks the half width from 100 to 50.
    ExpectCorners(Draw().at(0).corners, {{{550, 660}, {650, 660}, {650, 940}, {550, 940}}});

    // Turned 60 about x: half as tall.
    Engine::Transform::Of(card).SetLocalEulerAngles({60, 0, 0});
    ExpectCorners(Draw().at(0).corners, {{{500, 730}, {700, 730}, {700, 870}, {500, 870}}});

    // A quarter turn about z, scaled by 0.5: the top-left corner goes to the bottom-left.
    Engine::Transform::Of(card).SetLocalEulerAngles({0, 0, 90});
    Engine::Transform::Of(card).SetLocalScale({0.5f, 0.5f, 1});
    // Scaling leaves half sizes of 50 and 70, and the quarter turn swaps them: x is 600 ± 70 and y
    // is 800 ± 50.
    ExpectCorners(Draw().at(0).corners, {{{530, 850}, {530, 750}, {670, 750}, {670, 850}}});
}

TEST_F(DrawOrderTest, PivotPlacesTheSpriteAroundThePosition) {
    auto& card = Card("card", {0, 0, 0});
    // This local name hides the fixture's renderer inside the test, but Draw() still uses the
    // member.
    auto* renderer = card.GetComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Sprite("corner", renderer->GetSprite()->GetTexture(), {0, 0, 100, 140}, 100,
                                       {0, 0}));  // bottom-left corner on the position
    // The position is pixel (500, 1000), and the card reaches 200 pixels right and 280 up from it.
    ExpectCorners(Draw().at(0).corners, {{{500, 720}, {700, 720}, {700, 1000}, {500, 1000}}});
}

TEST_F(DrawOrderTest, TheRendererSizeBecomesTheCameraSize) {
    Card("card", {0, 0, 0});
    renderer.Resize(2000, 1000);  // a landscape device: the view is 20 × 10 units
    // The 10 units of height now share 1000 pixels, so a unit is 100 pixels and the card is 100 by
    // 140 around (1000, 500).
    ExpectCorners(Draw().at(0).corners, {{{950, 430}, {1050, 430}, {1050, 570}, {950, 570}}});
    // Holds only after Draw(), which passes the renderer's size on to the camera.
    EXPECT_FLOAT_EQ(Camera().Right(), 10);
}

TEST_F(DrawOrderTest, NoMainCameraDrawsNothing) {
    Card("card", {0, 0, 0});
    Camera().SetEnabled(false);
    EXPECT_TRUE(Draw().empty());
}

}  // namespace
