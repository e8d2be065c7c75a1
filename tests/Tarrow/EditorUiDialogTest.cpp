/*
 * Opens the dialog through the static Alert call, runs GUI passes over the world and inspects the
 * drawing commands they return. A test finds a button by its drawn text, takes its rectangle and
 * feeds the centre back as a press in a second pass. The dialog is a single reused object, and
 * closing it only makes it inactive.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "Tarrow/Utilities/EditorUi/EditorUiDialog.h"
#include "engine/Gui/GuiPass.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"

using Engine::RectF;
using Engine::Gui::GuiCommand;
using Tarrow::Utilities::EditorUi::EditorUiDialog;

namespace {

class EditorUiDialogTest : public StartupFixture {
protected:
    // One GUI pass at the device's size (no font: rough metrics).
    std::vector<GuiCommand> Pass(std::optional<Engine::Vector2> press = std::nullopt) {
        // A press is handled within the same pass, so by the time this returns the button's action
        // has run and the dialog has closed.
        return Engine::Gui::GuiPass::Run(World(), static_cast<float>(device_->ScreenWidth),
                                         static_cast<float>(device_->ScreenHeight), nullptr, press)
            .commands;
    }
    // Button texts with their rectangles, in drawing order.
    static std::vector<std::pair<std::string, RectF>> Buttons(const std::vector<GuiCommand>& commands,
                                                              const std::vector<std::string>& texts) {
        // Labels are drawn in capitals, so callers must look for "LATER" and not "Later". Only
        // texts with a clip rectangle count, and that rectangle serves as the button's area.
        std::vector<std::pair<std::string, RectF>> found;
        for (const auto& c : commands)
            if (c.kind == GuiCommand::Kind::Text && c.clip &&
                std::find(texts.begin(), texts.end(), c.text) != texts.end())
                found.emplace_back(c.text, *c.clip);
        return found;
    }
    static Engine::Vector2 Centre(const RectF& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    std::vector<std::string> ran_;
    std::vector<EditorUiDialog::Action> Actions(const std::vector<std::string>& names) {
        std::vector<EditorUiDialog::Action> actions;
        // The name is captured by copy because the list passed in is usually a temporary. The
        // fixture is captured by pointer, so an action may only run while its test is alive.
        for (const auto& name : names) actions.push_back([this, name] { ran_.push_back(name); });
        return actions;
    }
};

TEST_F(EditorUiDialogTest, AlertMakesOneDimmedOverlayDialogAndReusesIt) {
    EditorUiDialog::Alert("Rate us", "Do you like it?", std::vector<std::string>{"Yes"}, Actions({"yes"}));
    auto& dialog = EditorUiDialog::Instance();
    EXPECT_EQ(dialog.Owner().Name(), "QVLibGUIDialog");
    EXPECT_EQ(dialog.GetComponent<Engine::Ui::Canvas>()->SortingOrder(), 100);
    ASSERT_EQ(dialog.Owner().Children().size(), 1u);
    const auto& background = *dialog.Owner().Children()[0];
    EXPECT_EQ(background.Name(), "QVLibGUIDialogBackground");
    EXPECT_EQ(background.GetComponent<Engine::Ui::Image>()->GetColor(), (Engine::Ui::Color{0, 0, 0, 0.25f}));
    EXPECT_FLOAT_EQ(dialog.GetWindowWidth(), 1080);
    EXPECT_FLOAT_EQ(dialog.GetWindowHeight(), 1920);

    // Closing keeps the object, so the reference taken above stays valid, and the next Alert must
    // fill in and reactivate this same dialog.
    dialog.Close();
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
    EditorUiDialog::Alert("Again", "", std::vector<std::string>{}, Actions({}));
    EXPECT_EQ(&EditorUiDialog::Instance(), &dialog);
    EXPECT_TRUE(dialog.Owner().ActiveSelf());
    EXPECT_EQ(dialog.Title, "Again");
}

TEST_F(EditorUiDialogTest, TwoButtonsInARowLastTextLeftmostAndItsPressRunsTheLastAction) {
    // Texts and actions are paired by index, but buttons are drawn from the last to the first.
    // "NOW", at index 1, is therefore the first command and stands on the left, and pressing it
    // must run "now".
    EditorUiDialog::Alert("Title", "Message", std::vector<std::string>{"Later", "Now"}, Actions({"later", "now"}));
    const auto buttons = Buttons(Pass(), {"LATER", "NOW"});
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].first, "NOW");
    EXPECT_FLOAT_EQ(buttons[0].second.y, buttons[1].second.y);
    EXPECT_LT(buttons[0].second.x, buttons[1].second.x);
    Pass(Centre(buttons[0].second));
    EXPECT_EQ(ran_, (std::vector<std::string>{"now"}));
    EXPECT_FALSE(EditorUiDialog::Instance().Owner().ActiveSelf()) << "a press closes the dialog";
    // An inactive dialog contributes no drawing commands at all.
    EXPECT_TRUE(Pass().empty());
}

TEST_F(EditorUiDialogTest, ThreeButtonsStandInAColumnAndAMissingActionOnlyCloses) {
    std::vector<EditorUiDialog::Action> actions = Actions({"a", "b"});
    // Two ways of lacking an action are set up: "b" has a null one, while "c" at index 2 lies
    // beyond the end of the two-entry list. Both buttons must still be drawn.
    actions[1] = nullptr;
    EditorUiDialog::Alert("", "", std::vector<std::string>{"a", "b", "c"}, actions);
    const auto commands = Pass();
    const auto buttons = Buttons(commands, {"A", "B", "C"});
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].first, "C");
    EXPECT_FLOAT_EQ(buttons[0].second.x, buttons[1].second.x);
    // The last text comes first here too, which puts "C" at the top of the column.
    EXPECT_LT(buttons[0].second.y, buttons[1].second.y);
    for (const auto& c : commands) {
        if (c.kind != GuiCommand::Kind::Text) continue;
        EXPECT_FLOAT_EQ(c.fontSize, 32) << "1080 x 0.03, cut";
    }
    Pass(Centre(buttons[0].second));  // "c" has no action
    EXPECT_TRUE(ran_.empty());
    EXPECT_FALSE(EditorUiDialog::Instance().Owner().ActiveSelf());
}

// Buttons need both the texts and the actions. When either list is absent none is drawn, yet the
// dialog still opens with its title and message.
TEST_F(EditorUiDialogTest, WithoutEitherListNoButtonIsDrawn) {
    EditorUiDialog::Alert("T", "M", std::vector<std::string>{"Ok"}, std::nullopt);
    EXPECT_TRUE(Buttons(Pass(), {"OK"}).empty());
    EditorUiDialog::Alert("T", "M", std::nullopt, Actions({"ok"}));
    EXPECT_TRUE(Buttons(Pass(), {"OK"}).empty());
    EXPECT_TRUE(EditorUiDialog::Instance().Owner().ActiveSelf());
}

}  // namespace
