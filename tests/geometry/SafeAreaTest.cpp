// Insets from the device's safe area, and the components that fit rectangles to them.

#include <string>
#include <vector>

#include "GeometryFixture.h"
#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tarrow/Utilities/SafeArea/RawDataProvider.h"
#include "Tarrow/Utilities/SafeArea/SafeAreaRectTransformResizer.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "platform/Files.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/SafeArea/ContentDividerController.h"
#include "ui_toolkit/SafeArea/NotchStretcher.h"
#include "ui_toolkit/SafeArea/StretchedRectNotchDisplacer.h"

namespace {

using Notches = Tarrow::Utilities::DeviceNotchUtility::DeviceNotchUtility;
using Tarrow::Utilities::SafeAreaRectTransformResizer;
using Tarrow::Utilities::DeviceNotchUtility::NotchProviders::RawDataProvider;
using Vec2 = Engine::Ui::Vec2;

// The footer height is static and several tests here change it, so it is reset at both ends; a
// height left over would move the bottom edge in the next test.
class SafeAreaTest : public GeometryFixture {
protected:
    SafeAreaTest() { UiToolkit::BannerHeightProvider::ResetForNewProcess(); }
    ~SafeAreaTest() override { UiToolkit::BannerHeightProvider::ResetForNewProcess(); }

    // The screen size is copied from the device at this moment. A later change of device does not
    // reach the canvas, so a test that turns the screen must set it again.
    Engine::Ui::Canvas& CanvasObject(const char* name) {
        auto& object = World().CreateObject(name);
        object.AddComponent<Engine::Ui::RectTransform>();
        auto& canvas = object.AddComponent<Engine::Ui::Canvas>();
        canvas.SetScreenSize({float(Device().ScreenWidth), float(Device().ScreenHeight)});
        return canvas;
    }
    Engine::Ui::RectTransform& Rect(const char* name, Engine::GameObject& parent) {
        return World().CreateObject(name, &parent).AddComponent<Engine::Ui::RectTransform>();
    }
    // On a 2340 px side the tolerance of 1e-4 is about a quarter of a pixel, so an inset that is
    // one pixel off still fails.
    static void ExpectAnchors(const Engine::Ui::RectTransform& rect, Vec2 min, Vec2 max) {
        EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-4);
        EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-4);
        EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-4);
        EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-4);
    }
};

TEST_F(SafeAreaTest, InsetsComeFromTheSafeArea) {
    // The safe area starts 63 px up and is 2187 px tall, which leaves 2340 − 63 − 2187 = 90 px at
    // the top.
    EXPECT_FLOAT_EQ(Notches::TopNotchHeight(), 90);
    EXPECT_FLOAT_EQ(Notches::BottomNotchHeight(), 63);
    EXPECT_FLOAT_EQ(Notches::LeftNotchWidth(), 0);
    EXPECT_FLOAT_EQ(Notches::RightNotchWidth(), 0);
    EXPECT_TRUE(Notches::HasNotch());
    EXPECT_TRUE(Notches::HasTopNotch());
    EXPECT_FALSE(Notches::HasLeftNotch());
    const std::string report = Notches::DebugString();
    // rfind from position 0 finds the text only at the very start, so this compares a prefix and
    // leaves whatever follows it free.
    EXPECT_EQ(report.rfind("Notch Data\nHas Notch: True\nTop: True, height: 90\nBottom: True, height: 63\n"
                           "Left: False, width: 0\nRight: False, width: 0\nScreen Size: 1080 x 2340\n",
                           0),
              0u)
        << report;

    // The right inset is what remains of the width: 2560 − 40 − 2400 = 120. Insets are worked out
    // on every call, so writing to the device is enough.
    Device().SafeArea = {40, 0, 2400, 1600};  // a landscape cut-out on the left, a bar on the right
    Device().ScreenWidth = 2560;
    Device().ScreenHeight = 1600;
    EXPECT_FLOAT_EQ(Notches::LeftNotchWidth(), 40);
    EXPECT_FLOAT_EQ(Notches::RightNotchWidth(), 120);
    EXPECT_FALSE(Notches::HasTopNotch());

    UseDevice(Tablet());
    EXPECT_FALSE(Notches::HasNotch());
    EXPECT_FLOAT_EQ(Notches::TopNotchHeight() + Notches::BottomNotchHeight(), 0);
}

TEST_F(SafeAreaTest, RawNotchFileTurnsWithTheScreen) {
    // The process id keeps test runs that share the temporary directory apart.
    const std::string folder = ::testing::TempDir() + "/raw-notches-" + std::to_string(::getpid());
    ASSERT_TRUE(Platform::Files::CreateDirectories(folder));
    const std::string file = folder + "/notches.json";
    ASSERT_TRUE(Platform::Files::WriteText(file, R"({"Top": 80, "Right": 0, "Bottom": 30, "Left": 0})"));
    RawDataProvider raw(folder);
    ASSERT_TRUE(raw.IsInitialized());
    EXPECT_EQ(raw.TopNotchHeight(), 80);
    EXPECT_EQ(raw.BottomNotchHeight(), 30);
    // The tablet is in LandscapeLeft, so the portrait top of 80 moves to the right side and the
    // bottom of 30 to the left. The same object gives the turned values, with no need to build it
    // again.
    UseDevice(Tablet());
    EXPECT_EQ(raw.TopNotchHeight(), 0);
    EXPECT_EQ(raw.BottomNotchHeight(), 0);
    EXPECT_EQ(raw.LeftNotchWidth(), 30);
    EXPECT_EQ(raw.RightNotchWidth(), 80);

    // The record is cut off in the middle of a key. A new provider is built for each bad file,
    // because the file is read on construction.
    ASSERT_TRUE(Platform::Files::WriteText(file, R"({"Top": 80, "Rig)"));
    EXPECT_FALSE(RawDataProvider(folder).IsInitialized());
    EXPECT_FALSE(Errors().empty());
    // Past float's range: an infinite inset would push the content off the screen.
    ASSERT_TRUE(Platform::Files::WriteText(file, R"({"Top": 1e39, "Bottom": 30})"));
    EXPECT_FALSE(RawDataProvider(folder).IsInitialized());
    ASSERT_TRUE(Platform::Files::WriteText(file, ""));
    EXPECT_FALSE(RawDataProvider(folder).IsInitialized());
    ASSERT_TRUE(Platform::Files::Delete(file));
    RawDataProvider missing(folder);
    EXPECT_FALSE(missing.IsInitialized());
    // Without a file the insets read as 0, so a caller that skips IsInitialized gets no
    // displacement.
    EXPECT_EQ(missing.TopNotchHeight(), 0);
}

TEST_F(SafeAreaTest, DisplacerFitsContentBetweenNotchesAndFooter) {
    struct Case {
        const char* name;
        bool insets, top, bottom, footer;
        Vec2 min, max;
    };
    // Anchors are fractions of the 2340 px height. The bottom inset and the footer add up: 63 +
    // 150 = 213, so the content starts at 213 / 2340. The top is measured downwards from 1.
    const Case cases[] = {
        {"both notches", true, true, true, false, {0, 63.0f / 2340}, {1, 1 - 90.0f / 2340}},
        {"notches and footer", true, true, true, true, {0, 213.0f / 2340}, {1, 1 - 90.0f / 2340}},
        {"top only", true, true, false, false, {0, 0}, {1, 1 - 90.0f / 2340}},
        {"bottom only", true, false, true, false, {0, 63.0f / 2340}, {1, 1}},
        {"footer alone places content without insets", false, true, true, true, {0, 150.0f / 2340}, {1, 1}},
        // The footer room stays when only the bottom notch is left out, so nothing slides under the banner.
        {"footer without bottom-notch compensation",
         true,
         true,
         false,
         true,
         {0, 150.0f / 2340},
         {1, 1 - 90.0f / 2340}},
    };
    // Set before any displacer exists, so the cases rely on the height being read when they
    // compensate and not on a change being announced.
    UiToolkit::BannerHeightProvider::SetFooterHeight(150);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Device().SafeArea = c.insets ? Phone().SafeArea : Platform::ScreenRect{0, 0, 1080, 2340};
        auto& canvas = CanvasObject("Canvas");
        auto& content = Rect("Content", canvas.Owner());
        // Size and position start away from zero to show that both are cleared. With stretched
        // anchors, anything left over would push the content past the fitted edges.
        content.SetSizeDelta({10, 20});
        content.SetAnchoredPosition({5, 5});
        auto& displacer = canvas.Owner().AddComponent<Hearts::Ui::StretchedRectNotchDisplacer>();
        displacer.content = &content;
        displacer.compensateForTopNotch = c.top;
        displacer.compensateForBottomNotch = c.bottom;
        displacer.compensateForFooter = c.footer;
        displacer.CompensateForNotches();
        ExpectAnchors(content, c.min, c.max);
        EXPECT_EQ(content.SizeDelta(), (Vec2{0, 0}));
        EXPECT_EQ(content.AnchoredPosition(), (Vec2{0, 0}));
        // The displacer is removed and a frame run, so that the next case starts with only its own
        // canvas.
        World().Destroy(canvas.Owner());
        Frame();
    }
}

TEST_F(SafeAreaTest, DisplacerWithoutInsetsOrFooterLeavesContentAlone) {
    UseDevice(Tablet());
    auto& canvas = CanvasObject("Canvas");
    auto& content = Rect("Content", canvas.Owner());
    content.SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
    content.SetSizeDelta({10, 20});
    auto& displacer = canvas.Owner().AddComponent<Hearts::Ui::StretchedRectNotchDisplacer>();
    displacer.content = &content;
    // Asks for a run in the first frame. With no insets and no footer to make room for, that run
    // must keep the anchors and also the size, which a fit would have cleared.
    displacer.shouldRunOnStart = true;
    Frame();
    // Footer compensation was not asked for here, so even a new height must leave the layout as it
    // is.
    UiToolkit::BannerHeightProvider::SetFooterHeight(150);
    ExpectAnchors(content, {0.1f, 0.2f}, {0.9f, 0.8f});
    EXPECT_EQ(content.SizeDelta(), (Vec2{10, 20}));
}

TEST_F(SafeAreaTest, DisplacerFollowsTheFooterHeightWhileEnabled) {
    auto& canvas = CanvasObject("Canvas");
    auto& content = Rect("Content", canvas.Owner());
    auto& displacer = canvas.Owner().AddComponent<Hearts::Ui::StretchedRectNotchDisplacer>();
    displacer.content = &content;
    displacer.compensateForFooter = true;
    Frame();
    ExpectAnchors(content, {0.5f, 0.5f}, {0.5f, 0.5f});  // not run at start unless asked
    // The new height is applied inside this call, before any frame: 63 + 100 = 163 px from the
    // bottom.
    UiToolkit::BannerHeightProvider::SetFooterHeight(100);
    ExpectAnchors(content, {0, 163.0f / 2340}, {1, 1 - 90.0f / 2340});
    // While disabled the displacer misses the change to 0 and keeps the room for 100 px.
    displacer.SetEnabled(false);
    UiToolkit::BannerHeightProvider::SetFooterHeight(0);
    ExpectAnchors(content, {0, 163.0f / 2340}, {1, 1 - 90.0f / 2340});
    displacer.SetEnabled(true);
    // Following starts again after enabling: 63 + 50 = 113 px.
    UiToolkit::BannerHeightProvider::SetFooterHeight(50);
    ExpectAnchors(content, {0, 113.0f / 2340}, {1, 1 - 90.0f / 2340});
}

TEST_F(SafeAreaTest, StretcherAddsTheTopNotchInCanvasUnits) {
    auto& canvas = CanvasObject("Canvas");
    // At a scale factor of 2 the 90 px notch is 45 canvas units, which are added to the header's
    // own 100.
    canvas.SetScaleFactor(2);
    auto& header = Rect("Header", canvas.Owner());
    header.SetSizeDelta({0, 100});
    auto& stretcher = header.Owner().AddComponent<Hearts::Ui::NotchStretcher>();
    stretcher.androidOffset = 10;  // read at creation
    auto& flat = Rect("Flat", canvas.Owner());
    flat.SetSizeDelta({0, 100});
    Frame();
    // The offset was set after creation took it, so it does not count.
    EXPECT_FLOAT_EQ(header.SizeDelta().y, 45 + 100);

    UseDevice(Tablet());
    // The tablet has no top notch, so nothing is added and the height stays at 100.
    auto& other = Rect("Other", canvas.Owner());
    other.SetSizeDelta({0, 100});
    other.Owner().AddComponent<Hearts::Ui::NotchStretcher>();
    Frame();
    EXPECT_FLOAT_EQ(other.SizeDelta().y, 100);
}

TEST_F(SafeAreaTest, DividerPartsFrameTheTabAtTheEndOfTheFrame) {
    auto& canvas = CanvasObject("Canvas");
    auto& divider = Rect("Divider", canvas.Owner());
    divider.SetSizeDelta({1000, 100});
    auto& tab = Rect("Tab", divider.Owner());
    tab.SetAnchoredPosition({300, 0});
    tab.SetSizeDelta({200, 50});
    auto& left = Rect("Left", divider.Owner());
    left.SetSizeDelta({1, 30});
    auto& right = Rect("Right", divider.Owner());
    right.SetSizeDelta({1, 10});
    // Switched off while the controller is added, so that its parts and offset are in place before
    // it first becomes active.
    divider.Owner().SetActive(false);
    auto& controller = divider.Owner().AddComponent<Hearts::Ui::Utils::ContentDividerController>();
    controller.tabImage = &tab;
    controller.leftPart = &left;
    controller.rightPart = &right;
    controller.offsetFix = 4;
    divider.Owner().SetActive(true);
    EXPECT_EQ(left.SizeDelta(), (Vec2{1, 30}));  // not before the frame ends
    Frame();
    // The tab's left edge: 300 − 200 × 0.5.
    EXPECT_EQ(left.SizeDelta(), (Vec2{204, 10}));
    // The tab's right edge is 300 + 200 × 0.5 = 400, and the right part fills the rest of the 1000
    // plus the fix of 4. Both parts end 10 high, although the left one began at 30.
    EXPECT_EQ(right.SizeDelta(), (Vec2{1000 - 400 + 4, 10}));
}

// The change event is static, so the listener must be taken off before the fixture goes, or a
// resizer in a later test would call into it.
class ResizerTest : public SafeAreaTest {
protected:
    ResizerTest() {
        Tarrow::Utilities::SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged().Subscribe(
            listener_);
    }
    ~ResizerTest() override {
        Tarrow::Utilities::SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged().Unsubscribe(
            listener_);
    }

    // A canvas with its "SafeArea" child and the resizer; the first frame settles what earlier tests left.
    Engine::Ui::RectTransform& ResizedCanvas(const char* name) {
        // The child is made before the resizer, because the resizer looks for it as soon as it is
        // added.
        auto& canvas = CanvasObject(name);
        auto& safe = Rect("SafeArea", canvas.Owner());
        canvas.Owner().AddComponent<SafeAreaRectTransformResizer>();
        return safe;
    }

    int changes_ = 0;
    // Holds the watched rectangle's right anchor as it was at each announcement, which shows
    // whether the new fit had already been applied.
    std::vector<float> anchorSeenAtChange_;
    // Null until a test picks a rectangle; until then announcements are only counted.
    Engine::Ui::RectTransform* watched_ = nullptr;

private:
    Tarrow::Delegate<void()> listener_{this, "test", [this] {
                                           ++changes_;
                                           if (watched_)
                                               anchorSeenAtChange_.push_back(watched_->AnchorMax().x);
                                       }};
};

TEST_F(ResizerTest, FitsTheSafeAreaChildAtCreation) {
    auto& safe = ResizedCanvas("Canvas");
    // Checked before any frame has run, so the fit happens while the component is being added. The
    // top edge is 63 + 2187 = 2250.
    ExpectAnchors(safe, {0, 63.0f / 2340}, {1, 2250.0f / 2340});
    auto& bare = CanvasObject("No SafeArea child");
    auto& other = Rect("Other", bare.Owner());
    // A missing "SafeArea" child is not an error: other children are left alone and nothing is
    // logged.
    bare.Owner().AddComponent<SafeAreaRectTransformResizer>();
    ExpectAnchors(other, {0.5f, 0.5f}, {0.5f, 0.5f});  // keeps its layout
    Frame();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResizerTest, TurningOrResizingTheDeviceIsFollowedInOrder) {
    auto& first = ResizedCanvas("First");
    auto& second = ResizedCanvas("Second");
    Frame();
    // The first frame may announce a change left by an earlier test, so counting starts after it.
    changes_ = 0;
    watched_ = &second;

    // Turning: the change is announced before the new safe area is applied, both in the same frame.
    auto turned = Tablet();
    // The right edge is 100 + 2360 = 2460, so the new fit ends at 2460 / 2560, about 0.961, and is
    // easy to tell from the portrait fit of 1.
    turned.SafeArea = {100, 0, 2360, 1600};
    UseDevice(turned);
    // The canvases keep the portrait size they were made with, and the anchors are fractions of
    // the canvas size, so both must be turned by hand before the frame.
    for (auto* rect : {&first, &second})
        rect->Owner().GetComponentInParent<Engine::Ui::Canvas>()->SetScreenSize({2560, 1600});
    Frame();
    EXPECT_EQ(changes_, 1);
    // Two resizers are alive, yet a single announcement arrives for both.
    ASSERT_EQ(anchorSeenAtChange_.size(), 1u);
    EXPECT_NEAR(anchorSeenAtChange_[0], 1, 1e-5);  // still the portrait fit
    ExpectAnchors(first, {100.0f / 2560, 0}, {2460.0f / 2560, 1});
    ExpectAnchors(second, {100.0f / 2560, 0}, {2460.0f / 2560, 1});

    // A new resolution alone is announced but re-fits nothing.
    first.SetAnchors({0, 0}, {1, 1});
    // The anchors set by hand just above act as a marker: a re-fit would overwrite them.
    Device().ScreenWidth = 2000;
    Frame();
    EXPECT_EQ(changes_, 2);
    ExpectAnchors(first, {0, 0}, {1, 1});

    // A new safe area alone re-fits every resizer and announces nothing.
    Device().SafeArea = {0, 0, 2000, 1500};
    Frame();
    EXPECT_EQ(changes_, 2);
    // The canvas still measures 2560 × 1600 although the device is now 2000 wide, so the fractions
    // are 2000 / 2560 = 0.78125 and 1500 / 1600 = 0.9375.
    ExpectAnchors(first, {0, 0}, {2000.0f / 2560, 1500.0f / 1600});
    // A frame in which nothing changed must not announce anything again.
    Frame();
    EXPECT_EQ(changes_, 2);
}

TEST_F(ResizerTest, TheNextResizerWatchesWhenTheFirstIsGone) {
    auto& first = ResizedCanvas("First");
    auto& second = ResizedCanvas("Second");
    Frame();
    // Goes up from the "SafeArea" child to the canvas object, because the resizer sits there and
    // has to be destroyed with it.
    World().Destroy(first.Owner().Parent()->GetComponent<Engine::Ui::Canvas>()->Owner());
    Frame();
    // Changes only the safe area, which now runs from 100 to 100 + 2140 = 2240. If watching had
    // ended with the first resizer, the second would keep its old fit.
    Device().SafeArea = {0, 100, 1080, 2140};
    Frame();
    ExpectAnchors(second, {0, 100.0f / 2340}, {1, 2240.0f / 2340});
    // The destroyed resizer must also leave the shared list, so that no later re-fit reaches it.
    EXPECT_EQ(SafeAreaRectTransformResizer::Resizers().size(), 1u);
}

}  // namespace
