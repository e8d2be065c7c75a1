/*
 * Checks how rectangles anchored under a canvas turn into screen, canvas and world positions. The
 * fixture builds one canvas with a scaler; a test sets the screen size, hangs children below it
 * and compares corners or mapped points with values worked out by hand. Screen coordinates start
 * at the bottom left with y upwards. The rotation and placement tests switch the scaler off, so
 * there one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Camera.h"
#include "engine/World/Transform.h"

using namespace Engine::Ui;

namespace {

// Compares x and y only; a wrong z goes unnoticed here, so the camera test checks z itself.
void ExpectNear(Engine::Vector3 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class RectLayoutTest : public UiFixture {
protected:
    RectTransform& Child(const char* name, Engine::GameObject& parent) {
        return World().CreateObject(name, &parent).AddComponent<RectTransform>();
    }

    // Declaration order matters: the components below are added through this reference, and
    // World() comes from the base class, which is built first.
    Engine::GameObject& canvasObject = World().CreateObject("Canvas");
    RectTransform& root = canvasObject.AddComponent<RectTransform>();
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
};

// The factor is the expected number of pixels per canvas unit for that screen and match value.
struct ScreenCase {
    Vec2 screen;
    float match;
    float factor;
};

// WithParamInterface adds the parameter alone, because the fixture already brings in the gtest
// Test base.
class ScalerResolutions : public RectLayoutTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScalerResolutions, AnchoredRectsFollowTheScreen) {
    const auto& c = GetParam();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(c.match);
    canvas.SetScreenSize(c.screen);
    EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-5);
    // Dividing by the factor gives the canvas size in units: 540 x 960 at 0.5 is 1080 x 1920.
    const Vec2 units = c.screen / c.factor;
    EXPECT_NEAR(root.Width(), units.x, 1e-2);
    EXPECT_NEAR(root.Height(), units.y, 1e-2);

    // A header stretched across the top, 40 units in from each side and 20 down, 200 high.
    auto& header = Child("Header", canvasObject);
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({-80, 200});
    header.SetAnchoredPosition({0, -20});
    const auto corners = header.WorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const float f = c.factor;
    // At 540 x 960 and factor 0.5 the header runs from x 20 to 520 and from y 850 to 950.
    ExpectNear(corners[0], {40 * f, c.screen.y - 220 * f});
    ExpectNear(corners[1], {40 * f, c.screen.y - 20 * f});
    ExpectNear(corners[2], {c.screen.x - 40 * f, c.screen.y - 20 * f});
    ExpectNear(corners[3], {c.screen.x - 40 * f, c.screen.y - 220 * f});

    // A button in the header's lower-right corner, scaled and nested.
    auto& button = Child("Button", header.Owner());
    button.SetAnchors({1, 0}, {1, 0});
    button.SetPivot({1, 0});
    button.SetSizeDelta({100, 50});
    button.SetAnchoredPosition({-10, 10});
    // In units, the header's lower-right corner is 40 in from the right and 220 down. The offset
    // (-10, 10) puts the button's own corner at 50 and 210, and its width of 100 puts the left
    // edge at 150.
    ExpectNear(button.WorldCorners()[0], {c.screen.x - 150 * f, c.screen.y - 210 * f});
    // The button spans 210 to 160 units below the top, so 180 down hits it and 150 down passes
    // above it.
    EXPECT_TRUE(button.ContainsScreenPoint({c.screen.x - 100 * f, c.screen.y - 180 * f}));
    EXPECT_FALSE(button.ContainsScreenPoint({c.screen.x - 100 * f, c.screen.y - 150 * f}));
}

// Match 0 takes the width ratio (1440 / 1080 = 4/3) and match 1 the height ratio. Match 0.5 is
// their geometric mean: the square root of 1.48148 * 1.33333 is 1.40546, where a plain average
// would give 1.40741 and fail.
INSTANTIATE_TEST_SUITE_P(TwoResolutions, ScalerResolutions,
                         ::testing::Values(ScreenCase{{540, 960}, 0, 0.5f},
                                           ScreenCase{{1440, 3040}, 0, 4.0f / 3},
                                           ScreenCase{{2560, 1600}, 1, 1600.0f / 1920},
                                           ScreenCase{{1600, 2560}, 0.5f, 1.4054567f}));

TEST_F(RectLayoutTest, ParentResizeIsSeenAtOnceAndOffsetsRoundTrip) {
    canvas.SetScreenSize({1000, 1000});
    auto& panel = Child("Panel", canvasObject);
    panel.SetSizeDelta({400, 300});
    auto& fill = Child("Fill", panel.Owner());
    // The insets run left, bottom, right, top: the width is 400 - 10 - 30 = 360 and the height 300
    // - 20 - 40 = 240. The top inset comes back negated in OffsetMax.
    fill.Stretch(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(fill.Width(), 360);
    EXPECT_FLOAT_EQ(fill.Height(), 240);
    EXPECT_FLOAT_EQ(fill.OffsetMin().x, 10);
    EXPECT_FLOAT_EQ(fill.OffsetMax().y, -40);
    panel.SetSizeDelta({200, 300});
    EXPECT_FLOAT_EQ(fill.Width(), 160);
    // Axis 0 is the width. The requested 50 is the final size even though the anchors still
    // stretch with the parent.
    fill.SetSizeWithCurrentAnchors(0, 50);
    EXPECT_FLOAT_EQ(fill.Width(), 50);
}

TEST_F(RectLayoutTest, RotationAndScaleMapScreenPointsBack) {
    canvas.SetScreenSize({1000, 1000});
    scaler.SetEnabled(false);
    auto& panel = Child("Panel", canvasObject);
    panel.SetSizeDelta({200, 100});
    panel.SetRotationZ(90);
    panel.SetLocalScale({2, 2});
    // Turned a quarter and doubled: 200 wide, 400 high around the centre.
    const auto corners = panel.WorldCorners();
    // The local bottom-left (-100, -50) doubles to (-200, -100), turns to (100, -200) and lands at
    // (600, 300) from the centre (500, 500).
    ExpectNear(corners[0], {600, 300});
    Vec2 local;
    // The way back undoes the turn before the scale: 180 above the centre becomes (180, 0), then
    // (90, 0).
    ASSERT_TRUE(panel.ScreenPointToLocalPoint({500, 680}, local));
    EXPECT_NEAR(local.x, 90, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // 180 to the right of the centre maps back to (0, -90), beyond the half height of 50.
    EXPECT_FALSE(panel.ContainsScreenPoint({680, 500}));
}

TEST_F(RectLayoutTest, APlacementMapsPointsThroughEveryLevelUpToTheRootCanvas) {
    canvas.SetScreenSize({1000, 1000});
    scaler.SetEnabled(false);
    auto& panel = Child("Panel", canvasObject);  // canvas (0, 0) to (800, 600)
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetPivot({0, 0});
    panel.SetSizeDelta({-200, -400});
    auto& turned = Child("Turned", panel.Owner());  // a nested canvas does not end the walk
    turned.Owner().AddComponent<Canvas>();
    turned.SetAnchors({1, 1}, {1, 1});
    turned.SetSizeDelta({100, 50});
    turned.SetAnchoredPosition({-100, -50});
    turned.SetRotationZ(90);
    auto& leaf = Child("Leaf", turned.Owner());
    leaf.SetAnchors({0, 0}, {1, 1});
    leaf.SetSizeDelta({0, 0});
    leaf.SetLocalScale({2, 1});

    struct Case {
        const RectTransform* rect;
        Vec2 local;
        Vec2 canvasPoint;
    };
    // Points are scaled, then turned, then moved at each level. The leaf's (25, 25) stretches to
    // (50, 25), turns to (-25, 50) and is added to the turned rectangle's pivot at (700, 550),
    // giving (675, 600).
    const Case cases[] = {
        {&panel, {0, 0}, {0, 0}},
        {&panel, {800, 600}, {800, 600}},
        {&turned, {0, 0}, {700, 550}},
        {&turned, {50, 0}, {700, 600}},
        {&leaf, {25, 25}, {675, 600}},
    };
    for (const Case& c : cases) {
        const Vec2 placed = c.rect->Placement().ToCanvas(c.local);
        EXPECT_NEAR(placed.x, c.canvasPoint.x, 1e-3) << c.rect->Owner().Name();
        EXPECT_NEAR(placed.y, c.canvasPoint.y, 1e-3) << c.rect->Owner().Name();
        const Vec2 mapped = c.rect->LocalToCanvas(c.local);
        // Compared exactly, not within a tolerance: both routes have to give the same floats.
        EXPECT_EQ(mapped.x, placed.x);
        EXPECT_EQ(mapped.y, placed.y);
    }
    // A placement is taken afresh: the panel's new size moves the turned one at once.
    panel.SetSizeDelta({-400, -400});
    // The panel is now 600 wide instead of 800, so its right-hand anchor carries the turned
    // rectangle from x 700 to 500.
    const Vec2 moved = turned.Placement().ToCanvas({0, 0});
    EXPECT_NEAR(moved.x, 500, 1e-3);
    EXPECT_NEAR(moved.y, 550, 1e-3);
}

TEST_F(RectLayoutTest, CameraCanvasCornersLieOnThePlaneInFrontOfTheCamera) {
    auto& cameraObject = World().CreateObject("Main Camera");
    cameraObject.AddComponent<Engine::Transform>().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetPixelSize(1080, 1920);
    canvas.SetScreenSize({1080, 1920});
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetCamera(&camera);
    canvas.SetPlaneDistance(5);
    scaler.SetReferenceResolution({1080, 1920});
    auto& slot = Child("Slot", canvasObject);
    slot.SetAnchors({0.5f, 0}, {1, 0.5f});
    slot.SetSizeDelta({0, 0});
    // The slot fills the right half of the lower half of the screen. The camera stands at z -10
    // and the plane is 5 in front of it, hence z -5.
    const auto corners = slot.WorldCorners();
    // The view is 10 units high and 5.625 wide around x = y = 0.
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, -5, 1e-3);
    EXPECT_NEAR(corners[0].z, -5, 1e-3);
    EXPECT_NEAR(corners[2].x, 5 * 1080.0 / 1920, 1e-3);
    EXPECT_NEAR(corners[2].y, 0, 1e-3);
    // The slot's centre lies at three quarters of the width and one quarter of the height: 0.75 *
    // 1080 = 810 and 0.25 * 1920 = 480.
    const auto back = camera.WorldToScreenPoint(slot.WorldPosition());
    EXPECT_NEAR(back.x, 810, 1e-2);
    EXPECT_NEAR(back.y, 480, 1e-2);
}

TEST_F(RectLayoutTest, RefusesAScreenWithNoArea) {
    canvas.SetScreenSize({800, 600});
    // A zero width leaves the earlier size in place and reports one failure.
    canvas.SetScreenSize({0, 600});
    EXPECT_EQ(canvas.ScreenSize(), (Vec2{800, 600}));
    EXPECT_EQ(Failures().size(), 1u);
}

}  // namespace
