/*
 * Checks small UI components one by one: spacing, notch offset, spinner, overlay, aspect and size
 * helpers, frame animation, pausing and an animated toggle. Each test builds its objects, runs
 * frames of a chosen length and reads the resulting values back. Some components read their fields
 * when their object becomes active, so these objects are created inactive, filled in and then
 * switched on. The toggle tests share a second fixture that prepares a switch with a marker and a
 * background.
 */
#include "SwitchingFixture.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "ui_toolkit/Widgets/ChangeSpacingBasedOnAspectRatio.h"
#include "ui_toolkit/Widgets/ChangeVerticallLayoutSpacingBasedOnAspectRatio.h"
#include "ui_toolkit/Widgets/ConstantAspectRatioPanel.h"
#include "ui_toolkit/Widgets/RectTransformAdjustWhenNotch.h"
#include "ui_toolkit/Widgets/RectTransformResizerBasedOnAnchors.h"
#include "ui_toolkit/Widgets/UiActivityIndicator.h"
#include "ui_toolkit/Widgets/UiFrameAnimation.h"
#include "ui_toolkit/Widgets/UiGridCellAutoSize.h"
#include "ui_toolkit/Widgets/UiKeepAspect.h"
#include "ui_toolkit/Widgets/UiPauseWhenActive.h"
#include "ui_toolkit/Widgets/UiTableRotatedOverlay.h"
#include "ui_toolkit/Widgets/UiToggleAnimation.h"

namespace SwitchingTests {
namespace {

using namespace UiToolkit;
using Engine::Ui::Vec2;

// Adds a shortcut for making rectangles to the shared fixture.
class SmallWidgetsTest : public SwitchingFixture {
protected:
    // Without a parent the rectangle becomes a root object. The size is set as a size delta, which
    // is the real size as long as the anchors coincide; stretched anchors, as in the overlay test,
    // add the parent's size to it.
    Engine::Ui::RectTransform& Rect(const std::string& name, Engine::GameObject* parent = nullptr,
                                    Vec2 size = {100, 100}) {
        auto& rect = world.CreateObject(name, parent).AddComponent<Engine::Ui::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(SmallWidgetsTest, SpacingFollowsTheScreenShapeOnPhoneAndTabletProfiles) {
    struct Case {
        std::string profile;
        int width, height;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {"phone", 1080, 1920, 25, 16},  // r = 0.5625, nearer 16:9
        {"phone", 1080, 2340, 10, 8},   // r = 0.46: the designed spacing stays
        {"phone", 1920, 1080, 35, 40},  // landscape
        {"phone", 1200, 1200, 35, 40},  // a square counts as landscape here
        {"tablet", 0, 0, 35, 40},       // the tablet profile itself
        {"phone", 1040, 2000, 10, 8},   // r = 0.52, a tie between the shapes keeps the design
    };
    // Objects of earlier cases stay in the world, which does no harm because the spacing is chosen
    // in an object's first frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        UseProfile(c.profile);
        // The profile comes first because it brings a screen size of its own; a width of 0 in the
        // table keeps that size.
        if (c.width) SetScreen(c.width, c.height);
        auto& horizontal = world.CreateObject("Row").AddComponent<Engine::Ui::HorizontalLayoutGroup>();
        horizontal.SetSpacing(10);
        // No targets are set for the row, so the 25 and 35 in the table are the component's
        // defaults, while the column gets 16 and 40 explicitly.
        horizontal.Owner().AddComponent<ChangeSpacingBasedOnAspectRatio>().layout = horizontal;
        auto& vertical = world.CreateObject("Column").AddComponent<Engine::Ui::VerticalLayoutGroup>();
        vertical.SetSpacing(8);
        auto& changer = vertical.Owner().AddComponent<ChangeVerticallLayoutSpacingBasedOnAspectRatio>();
        changer.layout = vertical;
        changer.targetSpacingFor16by9 = 16;
        changer.targetSpacingForLandscape = 40;
        Frames(1);
        EXPECT_EQ(horizontal.Spacing(), c.horizontal);
        EXPECT_EQ(vertical.Spacing(), c.vertical);
        horizontal.SetSpacing(1);  // first frame only
        Frames(1);
        EXPECT_EQ(horizontal.Spacing(), 1);
    }
}

// The first offset is for devices without a top notch, the second for those with one, so the phone
// gets 500 - 96 = 404 and the tablet stays at 500.
TEST_F(SmallWidgetsTest, NotchOffsetOnlyWhereTheDeviceHasATopNotch) {
    for (auto [profile, moved] : {std::pair{"phone", Vec2{0, -96}}, {"tablet", Vec2{0, 0}}}) {
        UseProfile(profile);
        auto& object = world.CreateObject("Header");
        auto& rect = object.AddComponent<Engine::Ui::RectTransform>();
        rect.SetAnchoredPosition({10, 500});
        // The offset is applied while the component is being added, so the rectangle must exist
        // and have its designed position before this line.
        auto& adjust = object.AddComponent<RectTransformAdjustWhenNotch>(Vec2{0, 0}, Vec2{0, -96});
        EXPECT_EQ(adjust.SelectedOffset(), moved) << profile;
        EXPECT_EQ(rect.AnchoredPosition(), (Vec2{10, 500} + moved)) << profile;
        // An offset applied again in each frame would add up, to 308 after one more, so a few
        // frames are run before the second check.
        Frames(3);
        EXPECT_EQ(rect.AnchoredPosition(), (Vec2{10, 500} + moved)) << profile;  // once only
    }
}

TEST_F(SmallWidgetsTest, ActivityIndicatorTurnsInStepsWhetherShownOrNot) {
    auto& root = world.CreateObject("Spinner");
    auto& content = world.CreateObject("Content", &root, false);
    auto& icon = Rect("Icon", &content);
    auto& image = icon.Owner().AddComponent<Engine::Ui::Image>();
    auto& spinner = root.AddComponent<UiActivityIndicator>();
    spinner.Content = content;
    spinner.Image = image;
    spinner.Icon = icon;
    spinner.StepTime = 0.1f;
    spinner.RotationAngle = 30;
    // The fields are set after creation here, so creation is replayed by hand.
    content.SetActive(true);
    // Hiding disables the image but not the rotation, which the next frames show.
    spinner.Hide();
    EXPECT_FALSE(image.Enabled());
    Frames(6, 0.06);  // a step every second frame
    // Six frames of 0.06 s make three steps of 30 degrees, and the steps turn in the negative
    // direction.
    EXPECT_FLOAT_EQ(icon.RotationZ(), -90);
    spinner.Show(Engine::Ui::Color{1, 0, 0, 1});
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(image.GetColor().r, 1);
    Frames(2, 0.06);
    EXPECT_FLOAT_EQ(icon.RotationZ(), -120);
    // In contrast to Hide, an inactive Content stops the rotation, so the angle stays at -120.
    content.SetActive(false);
    Frames(4, 0.06);
    EXPECT_FLOAT_EQ(icon.RotationZ(), -120);
}

TEST_F(SmallWidgetsTest, RotatedOverlayCoversItsParentTurned) {
    auto& parent = Rect("Table", nullptr, {1080, 1920});
    auto& overlay = Rect("Overlay", &parent.Owner(), {5, 5});
    // Stretched anchors tie the size to the parent, so the component has to reach the exact size
    // in spite of them.
    overlay.SetAnchors({0, 0}, {1, 1});
    overlay.Owner().AddComponent<UiTableRotatedOverlay>();
    Frames(1);
    // Width and height are those of the parent exchanged: turned by 90 degrees about its centre, a
    // 1920 x 1080 rectangle covers 1080 x 1920.
    EXPECT_EQ(overlay.Size(), (Vec2{1920, 1080}));
    EXPECT_EQ(overlay.RotationZ(), 90);
    EXPECT_EQ(overlay.Pivot(), (Vec2{0.5f, 0.5f}));
    world.CreateObject("Lone").AddComponent<UiTableRotatedOverlay>();  // no rectangles: nothing, no crash
    Frames(1);
}

TEST_F(SmallWidgetsTest, KeepAspectGridCellsAndResizer) {
    auto& panel = Rect("Panel", nullptr, {400, 100});
    auto& keep = panel.Owner().AddComponent<UiKeepAspect>();
    // Switched off so that the check below proves that ConstantAspectRatioPanel turns it on again.
    // The height is then the width divided by the aspect, 400 / 2 = 200.
    keep.SetEnabled(false);
    keep.Aspect = 2;
    panel.Owner().AddComponent<ConstantAspectRatioPanel>();
    Frames(1);
    EXPECT_TRUE(keep.Enabled());
    EXPECT_FLOAT_EQ(panel.Height(), 200);
    // The panel is now 400 x 200, so its own ratio is 2 as well, and a reset must leave that
    // value.
    keep.Reset();
    EXPECT_FLOAT_EQ(keep.Aspect, 2);

    auto& gridRect = Rect("Grid", nullptr, {1000, 500});
    auto& grid = gridRect.Owner().AddComponent<Engine::Ui::GridLayoutGroup>();
    grid.SetCellSize({10, 77});
    grid.SetSpacing({1, 9});
    gridRect.Owner().AddComponent<UiGridCellAutoSize>();
    Frames(1);
    // The width of 1000 decides the x values, a fifth for the cell and a twentieth for the gap.
    // The y values of 77 and 9 must stay as designed.
    EXPECT_EQ(grid.CellSize(), (Vec2{200, 77}));
    EXPECT_EQ(grid.Spacing(), (Vec2{50, 9}));

    auto& area = Rect("Area", nullptr, {1000, 1000});
    auto& target = Rect("Target", &area.Owner(), {1, 1});
    auto edge = [&](const char* name, Vec2 at) -> Engine::Ui::RectTransform& {
        auto& rect = Rect(name, &area.Owner(), {10, 10});
        rect.SetAnchoredPosition(at);
        return rect;
    };
    auto& resizer = target.Owner().AddComponent<RectTransformResizerBasedOnAnchors>();
    resizer.eastEdge = edge("East", {300, 0});
    resizer.westEdge = edge("West", {-100, 0});
    resizer.northEdge = edge("North", {0, 250});
    resizer.southEdge = edge("South", {0, -50});
    resizer.sizeOffsetFactor = 0.5f;
    Frames(1);
    // The edges lie 400 apart in x and 300 in y, and the factor of 0.5 halves both. The target is
    // centred between them: (300 - 100) / 2 and (250 - 50) / 2 are both 100. The 10 x 10 size of
    // the edges does not count.
    EXPECT_EQ(target.SizeDelta(), (Vec2{200, 150}));
    EXPECT_EQ(target.AnchoredPosition(), (Vec2{100, 100}));
    resizer.northEdge.Reset();  // a missing edge leaves the target as it is
    // Changed by hand so that a resize in the next frame would be noticed.
    target.SetSizeDelta({1, 1});
    Frames(1);
    EXPECT_EQ(target.SizeDelta(), (Vec2{1, 1}));
}

TEST_F(SmallWidgetsTest, FrameAnimationFollowsGameTimeAtItsRate) {
    // Inactive while the sprites and the rate are filled in, so that the animation starts with
    // them in place.
    auto& object = world.CreateObject("Flame", nullptr, false);
    auto& image = object.AddComponent<Engine::Ui::Image>();
    auto& animation = object.AddComponent<UiFrameAnimation>();
    for (const char* name : {"f0", "f1", "f2"}) animation.Sprites.push_back({name, {}});
    animation.Rate = 10;
    object.SetActive(true);
    Frames(1, 0.01);
    // The first change comes once 0.1 s have passed since time 0.
    EXPECT_EQ(image.GetSprite()->Texture, "f0");
    int changes = 0;
    std::string last = "f0";
    for (int i = 0; i < 100; ++i) {  // 1 s in 10 ms frames
        Frames(1, 0.01);
        if (image.GetSprite()->Texture != last) ++changes, last = image.GetSprite()->Texture;
    }
    // At a rate of 10, one second holds ten changes, but a change can fall one frame late when the
    // 10 ms steps do not add up exactly, and then nine fit.
    EXPECT_GE(changes, 9);
    EXPECT_LE(changes, 10);
    // With the time scale at 0 the frames still run but game time stands still; otherwise these
    // 0.5 s would bring about five changes.
    world.GetTime().SetTimeScale(0);
    const std::string held = image.GetSprite()->Texture;
    Frames(50, 0.01);
    EXPECT_EQ(image.GetSprite()->Texture, held);
}

TEST_F(SmallWidgetsTest, RandomStartNeverDrawsTheLastFrame) {
    std::set<std::string> starts;
    // Fixed seeds make the draw repeatable, and forty of them are enough for both possible starts
    // to turn up.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        auto& object = world.CreateObject("Flame", nullptr, false);
        auto& image = object.AddComponent<Engine::Ui::Image>();
        auto& animation = object.AddComponent<UiFrameAnimation>();
        for (const char* name : {"f0", "f1", "f2"}) animation.Sprites.push_back({name, {}});
        animation.StartWithRandom = true;
        animation.SeedRandom(seed);
        object.SetActive(true);
        Frames(1, 0.001);
        starts.insert(image.GetSprite()->Texture);
        // The random draw picks the picture shown first but leaves the frame counter at 0, even
        // when that picture is f1.
        EXPECT_EQ(animation.CurrentFrame(), 0);
        world.Destroy(object);
    }
    EXPECT_EQ(starts, (std::set<std::string>{"f0", "f1"}));
    auto& empty = world.CreateObject("Empty").AddComponent<UiFrameAnimation>();
    empty.Owner().AddComponent<Engine::Ui::Image>();
    Frames(20, 0.05);  // no frames: shows nothing
}

// The pause begins as soon as the component is added to an active object, and deactivating takes
// it back at once. Two active panels count as 2, so one of them closing does not resume the game
// for the other.
TEST_F(SmallWidgetsTest, PauseWhenActiveBalancesEveryPauseWithAResume) {
    auto& panel = world.CreateObject("Panel");
    panel.AddComponent<UiPauseWhenActive>();
    EXPECT_EQ(tasks->counter, 1);
    panel.SetActive(false);
    EXPECT_EQ(tasks->counter, 0);
    panel.SetActive(true);
    auto& other = world.CreateObject("Other");
    other.AddComponent<UiPauseWhenActive>();
    EXPECT_EQ(tasks->counter, 2);
    // Both panels are destroyed while active, so destruction too must give back their pauses. The
    // count is read after a frame, when the removal is complete.
    world.Destroy(panel);
    world.Destroy(other);
    Frames(1);
    EXPECT_EQ(tasks->counter, 0);
}

// Builds a toggle that starts off, with its marker at -50 for off and 50 for on. The green channel
// of the background tells the states apart: 0.5 for off, 1 for on.
class ToggleAnimationTest : public SmallWidgetsTest {
protected:
    ToggleAnimationTest() {
        auto& object = world.CreateObject("Switch", nullptr, false);
        toggle = &object.AddComponent<Engine::Ui::Toggle>();
        marker = &Rect("Marker", &object);
        background = &world.CreateObject("Background", &object).AddComponent<Engine::Ui::Image>();
        animation = &object.AddComponent<UiToggleAnimation>();
        animation->Marker = marker;
        animation->MarkerPosOff = {-50, 0};
        animation->MarkerPosOn = {50, 0};
        animation->Background = background;
        animation->BackgroundColorOff = {0.5f, 0.5f, 0.5f, 1};
        animation->BackgroundColorOn = {0, 1, 0, 1};
        // Activated last, so the animation finds its marker, background and both sets of values
        // when it starts. No frame has run yet when a test begins.
        object.SetActive(true);
    }
    float MarkerX() const { return marker->AnchoredPosition().x; }

    Engine::Ui::Toggle* toggle = nullptr;
    Engine::Ui::RectTransform* marker = nullptr;
    Engine::Ui::Image* background = nullptr;
    UiToggleAnimation* animation = nullptr;
};

TEST_F(ToggleAnimationTest, SlidesIntoPlaceAtTheFirstFrameAndOnEveryChange) {
    Frames(1, 0.02);
    EXPECT_EQ(background->GetColor().g, 0.5f);  // off at once
    Frames(10, 0.02);
    EXPECT_EQ(MarkerX(), -50);
    EXPECT_FALSE(animation->IsSliding());
    toggle->SetIsOn(true);
    // The colour changes within the call to SetIsOn, without a frame, while the marker needs time
    // to slide.
    EXPECT_EQ(background->GetColor().g, 1);
    Frames(2, 0.02);
    EXPECT_GT(MarkerX(), -50);
    EXPECT_LT(MarkerX(), 50);
    // Together with the two frames before, 0.24 s have passed, and the slide must have ended
    // exactly on its target.
    Frames(10, 0.02);
    EXPECT_EQ(MarkerX(), 50);
}

TEST_F(ToggleAnimationTest, ASecondSwitchStartsFromWhereTheFirstWas) {
    // Lets the opening slide to the off position finish, so that the next one starts from -50.
    Frames(12, 0.02);
    toggle->SetIsOn(true);
    Frames(2, 0.02);  // part way toward on
    const float partWay = MarkerX();
    ASSERT_GT(partWay, -50);
    toggle->SetIsOn(false);
    // Switching back moves nothing by itself; the marker sets off from its present place in the
    // next frame.
    EXPECT_EQ(MarkerX(), partWay);  // the new slide starts here, no jump back
    Frames(1, 0.02);
    EXPECT_LT(MarkerX(), partWay);
    Frames(10, 0.02);
    EXPECT_EQ(MarkerX(), -50);
}

TEST_F(ToggleAnimationTest, InstantStateDoesNotStopARunningSlide) {
    Frames(12, 0.02);
    toggle->SetIsOn(true);
    Frames(1, 0.02);
    toggle->SetIsOn(false);  // now sliding toward off from near off
    // Puts marker and colour into the on state at once but leaves the slide toward off running. A
    // caller that needs the state to last must wait until IsSliding is false.
    animation->SetStateInstant(true);
    EXPECT_EQ(MarkerX(), 50);
    EXPECT_EQ(background->GetColor().g, 1);
    Frames(12, 0.02);
    EXPECT_EQ(MarkerX(), -50);  // the slide went on to its own target
}

}  // namespace
}  // namespace SwitchingTests
