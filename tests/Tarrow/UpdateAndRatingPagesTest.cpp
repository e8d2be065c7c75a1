// The "InAppUpdate" and "App Rating" debug pages over their modules: the update page driving the fake
// platform through a whole flexible update, the rating page's rows and buttons.
#include <gmock/gmock.h>

#include "DebugMenuFixture.h"
#include "LogCapture.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/AppRating/AppRatingDebugMenu.h"
#include "Tarrow/Modules/AppRating/AppRatingModule.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateController.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateDebugPage.h"
#include "Tarrow/Modules/InAppUpdates/MockPlatform.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/EditorUi/EditorUiDialog.h"
#include "engine/Ui/Button.h"

namespace {

using namespace Tarrow;
using Tarrow::DebugMenu::Controls::ButtonControl;
using Tarrow::DebugMenu::Controls::TextControl;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;
namespace Updates = Tarrow::Modules::InAppUpdates;
namespace Rating = Tarrow::Modules::AppRating;

// Reads a page the way a user does, as lines of text and buttons known by their labels, so the
// tests do not depend on how a page builds its controls.
class UpdateAndRatingPagesTest : public DebugMenuFixture {
protected:
    // "label: value" per row, the buttons by their label alone.
    static std::vector<std::string> Rows(const DebugMenu::DebugMenuPage& page) {
        std::vector<std::string> rows;
        for (const auto& row : page.Rows()) {
            // Controls of any other kind are left out of the result. A text without a value
            // control still gets the separator, so its row ends in ": ".
            if (auto* text = dynamic_cast<TextControl*>(row.Get()))
                rows.push_back(text->LabelText->GetText() + ": " + (text->ValueText ? text->ValueText->GetText() : ""));
            else if (auto* button = dynamic_cast<ButtonControl*>(row.Get()))
                rows.push_back("[" + button->LabelText->GetText() + "]");
        }
        return rows;
    }
    // Finds the first button with this label, or null if there is none, which lets a test wait for
    // a button to appear. The pointer belongs to the page's row, so the tests look it up again for
    // each use.
    static ButtonControl* Button(const DebugMenu::DebugMenuPage& page, const std::string& label) {
        for (const auto& row : page.Rows())
            if (auto* button = dynamic_cast<ButtonControl*>(row.Get()); button && button->LabelText->GetText() == label)
                return button;
        return nullptr;
    }
    // Steps two frames, so that a change the module makes in the first can show up in the page's
    // rows by the second.
    void Refresh() {
        Frame(0.6);
        Frame(0.6);
    }
};

// No controller is created here, so the page has a single row to show. The trailing ": " is added
// by Rows and is not part of the page's message.
TEST_F(UpdateAndRatingPagesTest, WithoutAReadyModuleTheUpdatePageSaysSo) {
    auto& menu = MakeMenu();
    EXPECT_THAT(Rows(ShowPage<Updates::InAppUpdateDebugPage>(menu)),
                ::testing::ElementsAre("InAppUpdates is not initialized.: "));
}

TEST_F(UpdateAndRatingPagesTest, TheUpdatePageDrivesTheFakePlatformThroughAFlexibleUpdate) {
    RemoteConfigSystemFake remote;
    // The controller reads its switch from the remote configuration, so the data must be in place
    // before Initialize. The same holds for the platform factory, which supplies the fake.
    remote.Initialize(RemoteConfigSystemFake::Data{{Updates::InAppUpdateController::RemoteConfigKey, R"({"ShouldInitialize": true})"}});
    auto& controller = *Updates::InAppUpdateController::CreateInstance();
    controller.SetPlatformFactory([](Engine::Component& host) { return std::make_shared<Updates::MockPlatform>(host); });
    controller.Initialize(&remote);
    auto& menu = MakeMenu();
    auto& page = ShowPage<Updates::InAppUpdateDebugPage>(menu);
    Refresh();
    // The starting point for the changes checked below: no version has been recorded and no update
    // is on offer. The last row is one control whose value contains a line break, so it counts as
    // one element.
    EXPECT_THAT(Rows(page), ::testing::ElementsAre("Last Checked Version: 0", "Days Since New Ver. Detected: Never",
                                                   "[Create fake update]", "Current update state: NotAvailable",
                                                   "Info about update: Availability: not-available\nVersion to download: 1"));

    Button(page, "Create fake update")->Click();
    Refresh();
    // The test stops here if the button is missing, since the next statement would dereference
    // null.
    ASSERT_NE(Button(page, "Download Update"), nullptr) << "joins on the first available answer";
    Button(page, "Download Update")->Click();
    // The button is already disabled when Click() returns, before any frame has run.
    EXPECT_FALSE(Button(page, "Download Update")->Button->Interactable());
    Refresh();
    EXPECT_THAT(Rows(page), ::testing::Contains(::testing::StartsWith("Download Progress: ")));
    // The download advances with the frames. The wait is bounded, so a download that gets stuck
    // fails the test and does not hang it.
    ASSERT_TRUE(RunUntil([&] { return Button(page, "Complete Update") != nullptr; }, 100, 0.5));
    Refresh();
    // The finished download has moved the recorded version from 0 to 1 and the days from "Never"
    // to 0. The rows are looked up singly, so their order is left open here.
    for (const char* row : {"Last Checked Version: 1", "Days Since New Ver. Detected: 0",
                            "Current update state: Downloaded", "Download Progress: 100.0 %"})
        EXPECT_THAT(Rows(page), ::testing::Contains(row));
    std::string queue;
    // The controller has queued its completion step by itself, under the largest signed 32-bit
    // priority, so it is offered before entries with smaller numbers.
    EXPECT_EQ(EventManager::Instance().DistractionsHandler().LogOfDistractions(queue),
              "Priority: 2147483647 Name: TryCompletePendingUpdate\n");
    Button(page, "Complete Update")->Click();
    Refresh();
    EXPECT_THAT(Rows(page), ::testing::Contains("Current update state: Installed"));
    EXPECT_THAT(Rows(page), ::testing::Contains("Last Checked Version: 0")) << "applied: the ladder is cleared";
    // The click also leaves the button's label, in brackets, in the crash log.
    EXPECT_THAT(CrashLog(), ::testing::Contains(::testing::HasSubstr("[Complete Update]")));
}

TEST_F(UpdateAndRatingPagesTest, TheRatingPageShowsTheRecordAndItsButtonsReachTheModule) {
    EXPECT_EQ(Rating::AppRatingDebugMenu::DataText(), DebugColorHelper::Yellow(std::string("Module is NULL")));
    // Set before the module exists, so that the popup request further down ends in the editor
    // dialog, where the test can read its title and message.
    Native::SetRunningPlatform(RuntimePlatform::LinuxEditor);
    auto& module = *Rating::AppRatingModule::CreateInstance();
    // Initialised with false, the module handles its popup automatically. That is why the first
    // row reads "False" and why the forced event below is reported as an error.
    module.Initialize(false, &EventManager::Instance());
    auto& menu = MakeMenu();
    auto& page = ShowPage<Rating::AppRatingDebugMenu>(menu);
    Refresh();
    const auto rows = Rows(page);
    // The checks below index the rows, so a wrong count has to end the test first.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Handled Manually: False");
    EXPECT_EQ(rows[1], "[Force Trigger Event]");
    // Colouring an empty string gives an opening tag followed directly by a closing one. Cutting
    // after the first '>' keeps only the opening tag, so the row's start can be compared without
    // writing the colour's code here.
    EXPECT_THAT(rows[2], ::testing::StartsWith("Data: " + DebugColorHelper::Gray(std::string())
                                                              .substr(0, DebugColorHelper::Gray(std::string()).find('>') + 1) +
                                               "LaunchCount: "));
    EXPECT_THAT(rows[2], ::testing::HasSubstr("AppVersion: "));
    EXPECT_EQ(rows[3], "[Show Popup]");

    // Starts capturing only now, so that errors from the setup cannot satisfy the check below.
    LogCapture log;
    Button(page, "Force Trigger Event")->Click();
    EXPECT_THAT(log.Errors(), ::testing::Contains("AppRating popup set to be handled automatically, but event triggered manually."));
    Button(page, "Show Popup")->Click();
    EXPECT_EQ(Utilities::EditorUi::EditorUiDialog::Instance().Title, "AppRatingPopupEditor");
    EXPECT_EQ(Utilities::EditorUi::EditorUiDialog::Instance().Message, "ShowRatingPopup");
    // The platform is set through a static call and does not belong to this test's world, so the
    // editor value is replaced before the test ends.
    Native::SetRunningPlatform(RuntimePlatform::Android);
    // After its owner is destroyed and a frame has passed, the module no longer counts as present,
    // and the page's text falls back to the one shown before it was created.
    World().Destroy(module.Owner());
    Frame();
    EXPECT_EQ(Rating::AppRatingDebugMenu::DataText(), DebugColorHelper::Yellow(std::string("Module is NULL")));
}

}  // namespace
