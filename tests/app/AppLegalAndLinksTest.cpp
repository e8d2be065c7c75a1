// The legal screen and the dialogs in the app the person runs: the targeted-ads switch follows the native
// question's answer, a link or the contact mail the desktop cannot open is told to the player with its
// address, and an in-game notice without a title has no empty band above its text.
#include <gtest/gtest.h>

#include "AlertDriver.h"
#include "AppDriver.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "engine/Ui/Toggle.h"
#include "platform/android/DesktopUrlOpener.h"
#include "screens/dialogs/UiQVLibWrapperPopupFake.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/sheet/UiUtilityLegal.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

using Hearts::UiQVLibWrapperPopupFake;

// Drives the legal screen, the settings screen and the in-game notice by presses and taps, and
// checks both the state behind them and what is drawn. The fixture owns one app per test. Each
// test calls OpenTable first, since the screens are looked up in the running scene, and then waits
// for a screen or dialog to settle before touching it. Native questions are read and answered
// through AlertDriver, while the in-game notice is reached through Dialog.
class AppLegalAndLinksTest : public ::testing::Test {
protected:
    // Returns a reference, so the scene must already hold a T; call it after OpenTable.
    template <class T>
    T& Find() {
        T* found = app.World().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Being on top is not enough, because a screen still moving in is not yet where a tap would
    // aim. Waits at most 40 frames of 0.1 s, which is 4 s.
    bool Settled(const Hearts::UiUtilsBody& screen) {
        auto& sheet = Find<Hearts::UiUtilsSwitcher>();
        return AppDriver::RunUntil(app, [&] { return sheet.Top() == &screen && screen.HasFinishedShowing(); }, 40);
    }
    // Also waits up to 20 s, 200 frames of 0.1 s, for the game's queued tasks to finish, so the
    // deal does not run on under the screens being tested.
    void OpenTable() {
        ASSERT_TRUE(AppDriver::OpenTable(app));
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
    }
    // Uses EXPECT for the wait because the ASSERT macros can only stand in functions that return
    // void.
    Hearts::Ui::UiUtilityLegal& OpenLegal() {
        auto& legal = Find<Hearts::Ui::UiUtilityLegal>();
        legal.Show();
        EXPECT_TRUE(Settled(legal));
        return legal;
    }
    UiQVLibWrapperPopupFake& Dialog() { return Find<UiQVLibWrapperPopupFake>(); }
    // Having no consent object counts as not given.
    bool ConsentGiven() {
        const auto& consent = Tarrow::Modules::Consent::ConsentManager::TargetedAds();
        return consent && consent->IsConsentGiven();
    }
    // The desktop fails every address it is handed.
    static void DesktopCannotOpen() {
        Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::Instance()->SetLauncher(
            [](const std::string&) { return false; });
    }
    // Shown, with its buttons popped in.
    bool DialogShows() {
        return AppDriver::RunUntil(app, [&] { return Dialog().IsOpen() && AppDriver::Pressable(Dialog().ButtonOk.Get()); },
                                   20);
    }

    // Declared before the app on purpose: members are built in this order and destroyed in
    // reverse, so the folder exists before the app and outlives it.
    TempFolder data;
    HeartsApp::App app{AppDriver::SetupFor(data)};
};

// Taps the switch three times: on and kept, on and revoked, then off and back on. The first two
// must raise the question and leave everything unchanged until it is answered; the third must take
// effect without one.
TEST_F(AppLegalAndLinksTest, TheTargetedAdsSwitchFollowsTheAnswerAndItsRowIsSpelledAsTheQuestion) {
    OpenTable();
    ASSERT_TRUE(ConsentGiven());
    auto& legal = OpenLegal();
    auto& toggle = *legal._targetedAdsToggle->Toggle();
    const auto& switchRect = *legal._targetedAdsToggle->Owner().GetComponent<Engine::Ui::RectTransform>();
    ASSERT_TRUE(toggle.IsOn());

    // Frames enough for the switch's slide to end.
    auto settle = [&] {
        // Twenty frames of 0.05 s make one second.
        for (int i = 0; i < 20; ++i) app.Step(0.05);
    };
    AppDriver::Tap(app, switchRect);
    ASSERT_TRUE(AlertDriver::Shows(app));
    settle();
    EXPECT_TRUE(toggle.IsOn()) << "nothing changes before the answer";
    // The toggle's value and the marker's place are checked separately, since the marker could
    // slide to off while the value still says on.
    EXPECT_EQ(legal._targetedAdsToggle->Marker->AnchoredPosition().x, legal._targetedAdsToggle->MarkerPosOn.x)
        << "the switch looks on";
    EXPECT_TRUE(ConsentGiven());
    // The caption sits beside the switch, not inside it, so the search starts from the parent row.
    const auto* row = legal._targetedAdsToggle->Owner().Parent();
    ASSERT_NE(row, nullptr);
    const auto* label = row->GetComponentInChildren<Engine::Ui::Text>();
    ASSERT_NE(label, nullptr);
    // Its button texts also answer the second question further down, which must therefore offer
    // the same wording.
    const auto question = AlertDriver::Shown(app);
    ASSERT_TRUE(question && question->NegativeText);
    EXPECT_EQ(label->GetText(), question->Title.value_or("")) << "one spelling for the row and its question";

    ASSERT_TRUE(AlertDriver::Press(app, *question->PositiveText));  // keep
    EXPECT_TRUE(AlertDriver::NoneShows(app));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(ConsentGiven());

    AppDriver::Tap(app, switchRect);
    ASSERT_TRUE(AlertDriver::Shows(app));
    settle();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(legal._targetedAdsToggle->Marker->AnchoredPosition().x, legal._targetedAdsToggle->MarkerPosOn.x);
    ASSERT_TRUE(AlertDriver::Press(app, *question->NegativeText));  // revoke
    // The marker slides after the answer, so its resting place can only be read once the slide is
    // over.
    settle();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(legal._targetedAdsToggle->Marker->AnchoredPosition().x, legal._targetedAdsToggle->MarkerPosOff.x);
    EXPECT_FALSE(ConsentGiven());

    AppDriver::Tap(app, switchRect);
    app.Step(0.05);
    EXPECT_TRUE(AlertDriver::NoneShows(app)) << "switching on asks nothing";
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(ConsentGiven());
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST_F(AppLegalAndLinksTest, ALinkOrTheContactMailTheDesktopCannotOpenIsToldWithItsAddress) {
    OpenTable();
    DesktopCannotOpen();
    const auto& declination = Tarrow::AppDeclinationManager::Instance()->Android;
    // Both must hold text, because searching a message for an empty string succeeds whatever the
    // message says.
    ASSERT_FALSE(declination.UserAgreementLink.empty());
    ASSERT_FALSE(declination.ContactUsEmail.empty());

    auto& legal = OpenLegal();
    AppDriver::Press(app, *legal._termsButton.Get());
    ASSERT_TRUE(AlertDriver::Shows(app)) << "the player is told";
    // A dialog without a message becomes an empty string here, so the search below fails with a
    // readable result.
    const std::string told = AlertDriver::Shown(app)->Message.value_or("");
    EXPECT_NE(told.find(declination.UserAgreementLink), std::string::npos) << told;
    ASSERT_TRUE(AlertDriver::Press(app, *AlertDriver::Shown(app)->PositiveText));
    EXPECT_TRUE(AlertDriver::NoneShows(app));

    auto& settings = Find<Hearts::UiUtilitySettings>();
    settings.Show(true);
    ASSERT_TRUE(Settled(settings));
    // Low in the scrolling list, off the screen's visible part: clicked without a position.
    settings.ContactUs->OnClick().Invoke();
    ASSERT_TRUE(AlertDriver::Shows(app));
    const std::string message = AlertDriver::Shown(app)->Message.value_or("");
    EXPECT_NE(message.find(declination.ContactUsEmail), std::string::npos) << message;
    // A mail link carries its subject as a parameter, so finding one would mean the whole link was
    // shown.
    EXPECT_EQ(message.find("subject="), std::string::npos) << "the address, not the composer's link: " << message;
    ASSERT_TRUE(AlertDriver::Press(app, *AlertDriver::Shown(app)->PositiveText));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

// Shows the same dialog three times, with, without and again with a title, and measures the space
// above the message each time.
TEST_F(AppLegalAndLinksTest, ANoticeWithoutATitleGivesTheTitlesBandToItsText) {
    OpenTable();
    auto& dialog = Dialog();
    const auto& message = *dialog.Text->Owner().GetComponent<Engine::Ui::RectTransform>();
    const auto& panel = *dialog.Title->Owner().Parent()->GetComponent<Engine::Ui::RectTransform>();
    // From the message box's top to the panel's top, in canvas units.
    auto gapAbove = [&] { return panel.CanvasCorners()[1].y - message.CanvasCorners()[1].y; };

    dialog.Show("Titled", "Text", "OK", nullptr);
    ASSERT_TRUE(DialogShows());
    EXPECT_TRUE(dialog.Title->Owner().ActiveSelf());
    const float titled = gapAbove();
    // Corner 1 is at the top and corner 0 at the bottom, so this is how far the title reaches
    // down. With a panel top at 500 and a title bottom at 420 it is 80: a titled message must
    // start at least 80 down, an untitled one less.
    const float titleBottom = panel.CanvasCorners()[1].y -
                              dialog.Title->Owner().GetComponent<Engine::Ui::RectTransform>()->CanvasCorners()[0].y;
    EXPECT_GE(titled, titleBottom) << "a title stands above the message";
    AppDriver::Press(app, *dialog.ButtonOk.Get());

    dialog.Show("", "No videos to watch", "OK", nullptr);
    ASSERT_TRUE(DialogShows());
    EXPECT_FALSE(dialog.Title->Owner().ActiveSelf());
    EXPECT_LT(gapAbove(), titleBottom) << "no band without a title";
    AppDriver::Press(app, *dialog.ButtonOk.Get());

    // A title again after a notice without one.
    dialog.Show("Titled", "Text", "OK", nullptr);
    ASSERT_TRUE(DialogShows());
    // The first gap must come back exactly, so the shift made for the untitled notice is fully
    // undone.
    EXPECT_FLOAT_EQ(gapAbove(), titled);
    AppDriver::Press(app, *dialog.ButtonOk.Get());
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
