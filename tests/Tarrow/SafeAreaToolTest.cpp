/*
 * Checks the tool that simulates another device's safe area, the provider that turns it into notch
 * sizes, and the outlines and device pictures drawn over the screen. A device profile becomes a
 * portrait and a landscape safe area; choosing an entry and calling DeviceWithSafeArea applies it,
 * and EditorToolProvider then answers from the tool found in the world. Safe areas are measured
 * from the bottom of the screen, but drawn rectangles from its top, so the tests convert between
 * the two. Drawing is checked through the commands of a GUI pass, not through pixels.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "StartupFixture.h"
#include "Tarrow/Utilities/SafeArea/EditorToolProvider.h"
#include "Tarrow/Utilities/SafeArea/SafeAreaObjectVisualizer.h"
#include "Tarrow/Utilities/SafeArea/SafeAreaTool.h"
#include "engine/Gui/GuiPass.h"
#include "engine/Render/OffscreenRenderer.h"
#include "platform/Files.h"

using Engine::RectF;
using Engine::Gui::GuiCommand;
using Tarrow::Utilities::DeviceNotchUtility::NotchProviders::EditorToolProvider;
using Tarrow::Utilities::SafeArea::SafeAreaObjectVisualizer;
using Tarrow::Utilities::SafeArea::SafeAreaTool;

namespace {

using Orientation = SafeAreaTool::Orientation;

// Both the name and the four numbers must be equal, with no tolerance.
bool Same(const Orientation& a, const Orientation& b) {
    return a.orientation == b.orientation && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

class SafeAreaToolTest : public StartupFixture {
protected:
    // The notched phone of the safe-area examples: 90 px on top, 63 below.
    void NotchedPhone() {
        device_->ScreenWidth = 1080;
        device_->ScreenHeight = 2340;
        // The y of 63 counts from the bottom edge, which leaves 2340 - 63 - 2187 = 90 px above the
        // area.
        device_->SafeArea = {0, 63, 1080, 2187};
    }
    // Runs a GUI pass over the world at the device's screen size and returns its commands. It does
    // not advance a frame, so tests call Frame themselves where a component has to update first.
    std::vector<GuiCommand> Pass() {
        return Engine::Gui::GuiPass::Run(World(), static_cast<float>(device_->ScreenWidth),
                                         static_cast<float>(device_->ScreenHeight), nullptr)
            .commands;
    }
    // Keeps the order in which the rectangles were drawn, since the tests pick single edges by
    // index.
    static std::vector<RectF> FillsOf(const std::vector<GuiCommand>& commands, Engine::Color color) {
        std::vector<RectF> fills;
        for (const auto& c : commands)
            if (c.kind == GuiCommand::Kind::Fill && c.color == color) fills.push_back(c.rect);
        return fills;
    }
    SafeAreaTool& MakeTool() {
        auto& tool = World().CreateObject("SafeAreaTool").AddComponent<SafeAreaTool>();
        // The tool's own panel would add commands to the pass, so it is switched off here; Install
        // leaves it on.
        tool.showPanel = false;
        return tool;
    }
};

TEST_F(SafeAreaToolTest, AProfileGivesItsOwnSafeAreaAndTheTurnedOne) {
    NotchedPhone();
    const auto phone = SafeAreaTool::FromProfile(*device_);
    EXPECT_EQ(phone.width, 1080);
    EXPECT_EQ(phone.height, 2340);
    EXPECT_EQ(phone.dpi, 420);
    ASSERT_EQ(phone.safeArea.size(), 2u);
    EXPECT_TRUE(Same(phone.safeArea[0], {"Portrait", 0, 63, 1080, 2187}));
    // Turned: the bottom inset goes left, the top inset right.
    EXPECT_TRUE(Same(phone.safeArea[1], {"Landscape", 63, 0, 2187, 1080}));

    // This profile is held in landscape, so its sizes are swapped to give the portrait width of
    // 1600 and height of 2560. Its own safe area becomes the landscape entry and the portrait one
    // is derived: the left inset of 40 turns into the bottom inset.
    Platform::DeviceProfile tablet;
    tablet.Name = "wide";
    tablet.ScreenWidth = 2560;
    tablet.ScreenHeight = 1600;
    tablet.SafeArea = {40, 0, 2480, 1600};
    tablet.Orientation = Platform::ScreenOrientation::LandscapeLeft;
    const auto wide = SafeAreaTool::FromProfile(tablet);
    EXPECT_EQ(wide.width, 1600);
    EXPECT_EQ(wide.height, 2560);
    // Index 0 is portrait and index 1 landscape, whichever way the profile itself is held.
    EXPECT_TRUE(Same(wide.safeArea[1], {"Landscape", 40, 0, 2480, 1600}));
    EXPECT_TRUE(Same(wide.safeArea[0], {"Portrait", 0, 40, 1600, 2480}));
}

TEST_F(SafeAreaToolTest, TheDatabaseIsNoneThenTheProfilesAndSkipsUnreadableOnes) {
    auto& tool = SafeAreaTool::Install(World(), std::string(HEARTS_ASSETS_DIR) + "/devices");
    EXPECT_EQ(tool.DeviceNames(), (std::vector<std::string>{"None", "phone", "tablet", "tester-phone"}));
    EXPECT_TRUE(tool.showPanel);
    // None takes the first place, so a deviceChoice of 0 means no simulation and the profiles
    // start at 1. Its safe areas are all zeros.
    const auto& none = tool.DeviceList()[0];
    EXPECT_EQ(none.dpi, 160);
    EXPECT_TRUE(Same(none.safeArea[0], {"Portrait", 0, 0, 0, 0}));
    EXPECT_TRUE(Same(none.safeArea[1], {"Landscape", 0, 0, 0, 0}));

    TempFolder folder;
    ASSERT_TRUE(Platform::Files::WriteText(folder / "a.json", R"({"name": "mini", "screenWidth": 720, "screenHeight": 1280,
                                                       "safeArea": {"x": 0, "y": 0, "width": 720, "height": 1280}})"));
    ASSERT_TRUE(Platform::Files::WriteText(folder / "b.json", "{ not json"));
    // A safe area wider than its screen: the profile reader refuses it.
    ASSERT_TRUE(Platform::Files::WriteText(folder / "c.json", R"({"name": "odd", "screenWidth": 720})"));
    ASSERT_TRUE(Platform::Files::WriteText(folder / "notes.txt", "ignored"));
    tool.SetFolders(folder.Path(), "");
    // SetFolders only names the folders; the list changes when it is loaded again. Loading
    // replaces the earlier devices, and a file that cannot be read is logged by name and passed
    // over without ending the load.
    tool.LoadDatabase();
    EXPECT_EQ(tool.DeviceNames(), (std::vector<std::string>{"None", "mini"}));
    EXPECT_TRUE(LoggedContaining("b.json"));
    EXPECT_TRUE(LoggedContaining("c.json"));

    tool.SetFolders(folder / "missing", "");
    tool.LoadDatabase();
    EXPECT_EQ(tool.DeviceNames(), (std::vector<std::string>{"None"}));
}

TEST_F(SafeAreaToolTest, ChoosingADeviceSimulatesItsSafeAreaAndNoneResetsEverything) {
    NotchedPhone();
    auto& tool = MakeTool();
    tool.SetFolders(std::string(HEARTS_ASSETS_DIR) + "/devices", "");
    tool.LoadDatabase();
    tool.deviceChoice = 1;  // the shipped phone: 96 px on top
    tool.isLandscape = true;
    // With 96 px taken from the top, 1824 px of height remain in portrait. In landscape the same
    // inset lies on the right, so 1824 becomes the width and the origin stays at 0.
    EXPECT_EQ(tool.DeviceWithSafeArea(), (RectF{0, 0, 1824, 1080}));
    tool.isLandscape = false;
    EXPECT_EQ(tool.DeviceWithSafeArea(), (RectF{0, 0, 1080, 1824}));

    // The provider answers the simulated insets on the current (notched) screen.
    EditorToolProvider provider(World());
    ASSERT_TRUE(provider.IsInitialized());
    // The simulated area starts at the bottom and is 1824 px tall, so on a screen of 2340 px the
    // top notch comes to 516 px, not the phone's own 96.
    EXPECT_FLOAT_EQ(provider.TopNotchHeight(), 2340 - 1824);
    EXPECT_FLOAT_EQ(provider.BottomNotchHeight(), 0);
    EXPECT_FLOAT_EQ(provider.RightNotchWidth(), 0);

    tool.showSafeArea = tool.showOverlay = true;
    // Besides returning the full screen, this puts the choice and the three switches back, so they
    // are set beforehand to make the reset visible.
    EXPECT_EQ(tool.DefaultNoneDevice(), (RectF{0, 0, 1080, 2340}));
    EXPECT_EQ(tool.deviceChoice, 0);
    EXPECT_FALSE(tool.isLandscape || tool.showSafeArea || tool.showOverlay);
    // The screen still has its 90 px notch, but the provider reports only what the tool simulates,
    // and that is now nothing.
    EXPECT_FLOAT_EQ(provider.TopNotchHeight(), 0);
}

TEST_F(SafeAreaToolTest, WithoutAToolTheProviderHasNothingToAnswer) {
    EditorToolProvider provider(World());
    EXPECT_FALSE(provider.IsInitialized());
    EXPECT_FLOAT_EQ(provider.TopNotchHeight() + provider.BottomNotchHeight() + provider.LeftNotchWidth() +
                        provider.RightNotchWidth(),
                    0);
}

TEST_F(SafeAreaToolTest, TheOutlineIsDrawnOnlyWhenAskedAndAnUnsafePicturePathIsRefused) {
    NotchedPhone();
    auto& tool = MakeTool();
    // The area is set by hand, so this test needs no database.
    tool.safeArea = {0, 63, 1080, 2187};
    EXPECT_TRUE(FillsOf(Pass(), tool.lineColor).empty());
    tool.showSafeArea = true;
    const auto fills = FillsOf(Pass(), tool.lineColor);
    // One filled strip for each edge, 8 px thick.
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0], (RectF{0, 90, 1080, 8})) << "the top edge, 90 px below the screen's top";

    tool.LoadOverlay("../../etc/passwd");
    EXPECT_FALSE(tool.Overlay());
    EXPECT_TRUE(LoggedContaining("leaves the pictures folder"));
}

TEST_F(SafeAreaToolTest, TheDevicePictureIsShownFittedAndTurnedInLandscape) {
    TempFolder folder;
    {
        Engine::OffscreenRenderer picture(108, 234);  // a frame picture at a tenth of the device's size
        picture.BeginFrame(Engine::Color::White());
        picture.EndFrame();
        // The picture shares its base name with the profile written below. The profile's text does
        // not mention a picture, so the name is what pairs them.
        ASSERT_TRUE(picture.SavePng(folder / "notched.png"));
    }
    ASSERT_TRUE(Platform::Files::WriteText(folder / "notched.json", R"({"name": "notched", "screenWidth": 1080,
        "screenHeight": 2340, "safeArea": {"x": 0, "y": 63, "width": 1080, "height": 2187}})"));
    NotchedPhone();
    auto& tool = MakeTool();
    tool.SetFolders(folder.Path(), folder.Path());
    tool.LoadDatabase();
    ASSERT_EQ(tool.DeviceNames().size(), 2u);
    EXPECT_EQ(tool.DeviceList()[1].overlayPath, "notched.png");
    tool.deviceChoice = 1;
    // Called for its effect: it applies the choice, after which the tool holds the device's
    // picture and the resolution it belongs to.
    tool.DeviceWithSafeArea();
    ASSERT_TRUE(tool.Overlay());
    EXPECT_EQ(tool.OverlayReferenceResolution(), (Engine::Vector2{1080, 2340}));

    auto pictures = [&] {
        std::vector<GuiCommand> found;
        for (auto& c : Pass())
            if (c.kind == GuiCommand::Kind::Picture) found.push_back(c);
        return found;
    };
    EXPECT_TRUE(pictures().empty()) << "hidden until asked";
    tool.showOverlay = true;
    Frame();
    auto shown = pictures();
    ASSERT_EQ(shown.size(), 1u);
    // The picture is centred: (1080 - 108) / 2 = 486 and (2340 - 234) / 2 = 1053.
    EXPECT_EQ(shown[0].rect, (RectF{486, 1053, 108, 234})) << "native size on the device's own screen";
    EXPECT_EQ(shown[0].quarterTurns, 0);

    tool.isLandscape = true;
    // The changed orientation takes effect through this call; no frame is run before the next
    // pass.
    tool.DeviceWithSafeArea();
    EXPECT_FLOAT_EQ(tool.OverlayRotation(), 90);
    shown = pictures();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].quarterTurns, 1);
    EXPECT_GT(shown[0].rect.width, shown[0].rect.height) << "turned: wider than tall";

    tool.showOverlay = false;
    // Once the picture is no longer shown, the next frame lets go of it, and Overlay is empty
    // again.
    Frame();
    EXPECT_FALSE(tool.Overlay());
}

TEST_F(SafeAreaToolTest, TheVisualizerOutlinesTheSafeAreaInMagentaFromTheTop) {
    NotchedPhone();
    auto& visualizer = World().CreateObject("Outline").AddComponent<SafeAreaObjectVisualizer>();
    // The frame gives the visualizer its chance to pick up the screen's safe area, still measured
    // from the bottom.
    Frame();
    EXPECT_EQ(visualizer.Rect(), (RectF{0, 63, 1080, 2187}));
    const auto fills = FillsOf(Pass(), {1, 0, 1, 1});
    ASSERT_EQ(fills.size(), 4u);
    // Left, right, bottom and top edges, drawn through the outline helper.
    EXPECT_EQ(fills[0], (RectF{0, 90, 8, 2187}));
    // The strips lie inside the area: the right one spans 1072 to 1080, and the bottom one starts
    // at 2340 - 63 - 8 = 2269 and ends where the area does, at 2277.
    EXPECT_EQ(fills[1], (RectF{1080 - 8, 90, 8, 2187}));
    EXPECT_EQ(fills[2], (RectF{0, 2340 - 63 - 8, 1080, 8}));
    EXPECT_EQ(fills[3], (RectF{0, 90, 1080, 8}));
}

}  // namespace
