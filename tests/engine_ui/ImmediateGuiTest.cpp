/*
 * Checks the immediate-mode GUI from its draw commands, its answers to presses and its rendered
 * pixels. The fixture puts a sample window in a world and runs whole GUI passes over it. A typical
 * test runs one pass to learn where a control lies, then aims a press at its centre and runs
 * another. A press arrives either as an argument of the pass or through the queue of a GuiInput
 * component in the world, which outlives a single pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TempFolder.h"
#include "SampleGuiWindow.h"
#include "UiFixture.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Gui/GuiPass.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Text/Font.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/UiRenderer.h"

namespace {

using Engine::RectF;
using Engine::Vector2;
using Engine::Gui::GuiCommand;
using Engine::Gui::GuiPass;
using Engine::Gui::ImmediateGui;

// The rectangle of the control showing `text`: text commands clip to their control.
RectF ControlOf(const std::vector<GuiCommand>& commands, const std::string& text) {
    // The first match wins, so a test needs texts that are unique among the commands it searches.
    // Text without a clip is skipped, as it carries no rectangle to return.
    for (const auto& command : commands)
        if (command.kind == GuiCommand::Kind::Text && command.text == text && command.clip) return *command.clip;
    // ADD_FAILURE marks the test failed but lets it run on, so the caller goes on with an empty
    // rectangle and later checks may fail as a consequence.
    ADD_FAILURE() << "no control shows " << text;
    return {};
}

Vector2 Centre(const RectF& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Every control disabled: drawn dimmed, never answering.
struct Dimmed final : Engine::Component, Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Tests.Dimmed")
public:
    void OnGUI(ImmediateGui& gui) override {
        // Must come before the button, since it affects the controls described after it.
        gui.SetEnabled(false);
        if (gui.Button("Off")) ++presses;
    }
    int presses = 0;
};

// Describes a button in its repaint sweep only.
struct Fickle final : Engine::Component, Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Tests.Fickle")
public:
    void OnGUI(ImmediateGui& gui) override {
        // The count goes up before the test, so call 1 describes nothing and call 2 describes the
        // button. This relies on a pass calling OnGUI in pairs; the two sweeps then disagree about
        // the controls.
        if (++calls % 2 == 0) gui.Button("Late");
    }
    int calls = 0;
};

class ImmediateGuiTest : public UiFixture {
protected:
    // The world belongs to the base fixture, which is built first, so the window can be created
    // here. The reference stays usable only while the world keeps the component.
    ImmediateGuiTest() : window_(World().CreateObject("Sample").AddComponent<SampleGuiWindow>()) {}

    // Runs one complete pass at the sample's screen size. With no press given, a press waiting in
    // a GuiInput component can still be handled.
    GuiPass::Result Pass(std::optional<Vector2> press = std::nullopt) {
        return GuiPass::Run(World(), SampleGuiWindow::kScreenWidth, SampleGuiWindow::kScreenHeight, font_.get(),
                            press);
    }

    std::unique_ptr<Engine::Font> font_ = Engine::Font::DejaVuSans();
    SampleGuiWindow& window_;
};

TEST_F(ImmediateGuiTest, ControlsStackTopToBottomInsideTheWindow) {
    const auto commands = Pass().commands;
    const RectF label = ControlOf(commands, "Pick one");
    const RectF first = ControlOf(commands, "First");
    const RectF second = ControlOf(commands, "Second");
    // The 0.01 leaves room for float rounding, so controls that exactly touch still pass but
    // overlapping ones do not.
    EXPECT_LT(label.Bottom(), first.y + 0.01f);
    EXPECT_LT(first.Bottom(), second.y + 0.01f);
    for (const RectF& r : {label, first, second}) {
        EXPECT_GE(r.x, SampleGuiWindow::kWindow.x);
        EXPECT_LE(r.Right(), SampleGuiWindow::kWindow.Right());
        EXPECT_GT(r.y, SampleGuiWindow::kWindow.y);  // below the title
    }
    EXPECT_FLOAT_EQ(first.width, second.width);  // full width of the window's content
}

TEST_F(ImmediateGuiTest, APressReachesOnlyTheButtonUnderItOnThatPass) {
    // This pass only measures. The layout does not change between passes, so the rectangle is
    // still right for the press that follows.
    const RectF second = ControlOf(Pass().commands, "Second");
    const auto result = Pass(Centre(second));
    EXPECT_TRUE(result.pressTaken);
    EXPECT_EQ(window_.pressed, (std::vector<std::string>{"Second"}));
    // The next pass has no press: nothing answers again.
    EXPECT_FALSE(Pass().pressTaken);
    EXPECT_EQ(window_.pressed.size(), 1u);
}

TEST_F(ImmediateGuiTest, PressesOffTheButtonsOrQueuedAreHandledOnePerPass) {
    const auto commands = Pass().commands;
    auto& input = World().CreateObject("Input").AddComponent<Engine::Gui::GuiInput>();
    input.Press(Centre(ControlOf(commands, "Pick one")));  // a label takes no press
    input.Press({5, 5});                                     // outside the window
    input.Press(Centre(ControlOf(commands, "First")));
    // One queued press is used up by each pass, in order: the label's, then the one outside the
    // window, then the one on First. Presses that hit nothing still cost a pass, so only the third
    // pass reports a taken press.
    EXPECT_FALSE(Pass().pressTaken);
    EXPECT_FALSE(Pass().pressTaken);
    EXPECT_TRUE(window_.pressed.empty());
    EXPECT_TRUE(Pass().pressTaken);
    EXPECT_EQ(window_.pressed, (std::vector<std::string>{"First"}));
    EXPECT_EQ(input.Pending(), 0u);
}

TEST_F(ImmediateGuiTest, DisabledDrawersAndControlsDoNotAnswer) {
    const RectF first = ControlOf(Pass().commands, "First");
    window_.SetEnabled(false);
    // A disabled component is not drawn at all, so there are no commands. That differs from the
    // disabled control below, which is still drawn.
    EXPECT_TRUE(Pass(Centre(first)).commands.empty());
    window_.SetEnabled(true);

    auto& dimmed = World().CreateObject("Dimmed").AddComponent<Dimmed>();
    // Finding this rectangle already proves that the disabled button emits its text.
    const RectF off = ControlOf(Pass().commands, "Off");
    EXPECT_FALSE(Pass(Centre(off)).pressTaken);
    EXPECT_EQ(dimmed.presses, 0);
}

TEST_F(ImmediateGuiTest, ThePointerOverWhatTheGuiDrewIsTheGuisPressAlone) {
    auto& input = World().CreateObject("Input").AddComponent<Engine::Gui::GuiInput>();
    auto& events = World().CreateObject("Events").AddComponent<Engine::Ui::EventSystem>();
    const RectF second = ControlOf(Pass().commands, "Second");  // the pass tells the input what it covers
    events.PointerPressed(Centre(second));
    events.PointerReleased(Centre(second));
    EXPECT_FALSE(events.IsPointerDown()) << "the UI never saw the press";
    EXPECT_EQ(input.Pending(), 1u);
    // The press waited in the queue until this pass, which hands it to the button.
    Pass();
    EXPECT_EQ(window_.pressed, (std::vector<std::string>{"Second"}));

    events.PointerPressed({5, 5});  // outside the window: the UI's
    EXPECT_EQ(input.Pending(), 0u);
    EXPECT_TRUE(events.IsPointerDown());
    events.PointerReleased({5, 5});
}

// A row: fixed-width buttons after flexible space end at the row's right edge; a column stacks them.
TEST(ImmediateGuiLayoutTest, FlexibleSpacePushesARowToTheRight) {
    // Drives the GUI directly, with no world, font or press. ControlOf still works because text
    // commands are issued without a font.
    ImmediateGui gui(400, 300, nullptr, std::nullopt);
    gui.Run([](ImmediateGui& g) {
        g.Window(1, {0, 0, 400, 300}, "", [&] {
            g.BeginHorizontal();
            g.FlexibleSpace();
            // Described first, so it stands to the left of A: the flexible space takes the spare
            // width ahead of both.
            g.Button("B", Engine::Gui::GuiLayoutOption::Width(50));
            g.Button("A", Engine::Gui::GuiLayoutOption::Width(50));
            g.EndHorizontal();
            g.Space(20);
            // Without the cap the button would stretch across the content, as the sample window's
            // buttons do.
            g.Button("Wide", Engine::Gui::GuiLayoutOption::MaxWidth(100));
        });
    });
    const RectF a = ControlOf(gui.Commands(), "A");
    const RectF b = ControlOf(gui.Commands(), "B");
    const RectF wide = ControlOf(gui.Commands(), "Wide");
    // With both buttons 50 wide, A covers the last 50 units before this edge and B ends one skin
    // spacing to the left of A.
    const float contentRight = 400 - gui.Skin().window.padding;
    EXPECT_FLOAT_EQ(a.Right(), contentRight);
    EXPECT_FLOAT_EQ(b.Right() + gui.Skin().spacing, a.x);
    EXPECT_FLOAT_EQ(wide.width, 100);
    // A lower bound, so spacing that the skin adds to the 20 does not fail the check.
    EXPECT_GE(wide.y, a.Bottom() + 20);
}

TEST_F(ImmediateGuiTest, ADrawerThatDescribesOtherControlsInItsSecondSweepIsLogged) {
    // Silences the sample window so that Fickle alone accounts for the outcome.
    window_.SetEnabled(false);
    World().CreateObject("Fickle").AddComponent<Fickle>();
    const auto result = Pass(Vector2{1, 1});
    EXPECT_FALSE(result.pressTaken);
    EXPECT_EQ(Failures().size(), 1u);
}

// The screenshot: a window with a label and two buttons drawn over a cleared frame, then a scripted press.
TEST_F(ImmediateGuiTest, RendersOffscreenOverEverythingAndTheScriptedPressHitsTheRightButton) {
    TempFolder folder;
    Engine::OffscreenRenderer renderer(SampleGuiWindow::kScreenWidth, SampleGuiWindow::kScreenHeight);
    Engine::Ui::UiRenderer ui;
    // Draws one full frame and tells whether the GUI took a press, which lets the same steps serve
    // both the picture and the scripted press.
    auto frame = [&] {
        renderer.BeginFrame(Engine::Color::Black());
        ui.Draw(World(), renderer);
        const bool taken = ui.DrawGui(World(), renderer, font_.get());
        renderer.EndFrame();
        return taken;
    };
    // No GuiInput exists yet, so there is no press to take.
    EXPECT_FALSE(frame());
    const std::string png = folder / "gui.png";
    ASSERT_TRUE(renderer.SavePng(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);

    // Uses the same screen size and font as the frame, so these rectangles match the pixels
    // already rendered.
    const auto commands = Pass().commands;
    const RectF first = ControlOf(commands, "First");
    const RectF second = ControlOf(commands, "Second");
    const Engine::Gui::GuiSkin skin;
    // Compares within 0.02 per channel, about five steps of 255, and ignores alpha.
    auto near = [](Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    // A button's corner shows the button fill; outside the window the cleared black stays.
    EXPECT_TRUE(near(renderer.PixelAt(static_cast<int>(second.x) + 2, static_cast<int>(second.y) + 2),
                     skin.button.background));
    EXPECT_EQ(renderer.PixelAt(10, 10), Engine::Color::Black());
    // Glyphs: the label's row holds white-ish pixels.
    const RectF label = ControlOf(commands, "Pick one");
    int bright = 0;
    for (int x = static_cast<int>(label.x); x < static_cast<int>(label.Right()); ++x)
        for (int y = static_cast<int>(label.y); y < static_cast<int>(label.Bottom()); ++y)
            if (renderer.PixelAt(x, y).r > 0.8f) ++bright;
    EXPECT_GT(bright, 20);

    auto& input = World().CreateObject("Input").AddComponent<Engine::Gui::GuiInput>();
    // DrawGui has no press parameter, so the press has to go through the queue.
    input.Press(Centre(first));
    EXPECT_TRUE(frame());
    EXPECT_EQ(window_.pressed, (std::vector<std::string>{"First"}));
}

// A 2 x 1 picture, red then blue, turned a quarter clockwise over a tall rectangle.
struct PictureDrawer final : Engine::Component, Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Tests.PictureDrawer")
public:
    void OnGUI(ImmediateGui& g) override { g.DrawTexture({10, 10, 40, 80}, texture, 1); }
    // Width, height, then four bytes per pixel.
    std::shared_ptr<Engine::Texture> texture = Engine::Texture::Create(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
};

TEST_F(ImmediateGuiTest, APictureTurnedAQuarterPutsItsLeftColumnOnTop) {
    // Leaves the picture as the only command, which the count below depends on.
    window_.SetEnabled(false);
    World().CreateObject("Picture").AddComponent<PictureDrawer>();
    const auto commands = Pass().commands;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, GuiCommand::Kind::Picture);
    Engine::OffscreenRenderer renderer(100, 100);
    Engine::Ui::UiRenderer ui;
    renderer.BeginFrame(Engine::Color::Black());
    ui.DrawGui(World(), renderer, nullptr);
    renderer.EndFrame();
    // The picture covers x 10 to 50 and y 10 to 90, so its halves meet at y 50. The point at y 20
    // is in the upper half, y 80 in the lower, and x 60 is past the right edge.
    EXPECT_EQ(renderer.PixelAt(30, 20), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.PixelAt(30, 80), (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(renderer.PixelAt(60, 50), Engine::Color::Black());
}

}  // namespace
