/*
 * Drives the utility screens, the rename popup and the two dialogs through their buttons, switches
 * and the back key, then checks the texts shown and the data stored. Opening a screen or popup
 * pauses the table and adds a back-key handler, so many tests finish by checking that the pause is
 * gone and the handler count is back at the value taken at the start. Game data and the consent
 * are shared between the tests' direct writes and the screens, which is how a change made on one
 * side is seen on the other. Native popup requests reach the in-game dialogs through the service
 * locator, which is filled after the sheet is opened and emptied when the test ends.
 */
#include <stdexcept>

#include "SheetFixture.h"
#include "DialogNativePopups.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "game/record/GameData.h"
#include "platform/android/AndroidBridge.h"
#include "screens/dialogs/UiQVLibWrapperPopupFake.h"
#include "screens/dialogs/UiQVLibWrapperPopupQuestionFake.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiPlayerBadge.h"
#include "screens/panels/UiPopupChangePlayerName.h"
#include "screens/sheet/UiUtilityAcceptSellPersonalDataUS.h"
#include "screens/sheet/UiUtilityLegal.h"
#include "screens/sheet/UiUtilityPlayersNames.h"
#include "screens/sheet/UiUtilityRules.h"
#include "screens/sheet/UiUtilityStatistics.h"

namespace {

using HeartsLogic::PlayerSeatType;

class UtilityScreensTest : public SheetFixture {
protected:
    UtilityScreensTest() {
        OpenSheet();
        Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(
            std::make_shared<DialogNativePopups>());
        // Taken once the sheet scene is up and before any screen is shown, so handlers that belong
        // to the scene itself are part of the baseline.
        handlers = Esc().HandlerCount();
    }
    // The locator outlives a single test, so the popups are taken out here and do not reach the
    // next one.
    ~UtilityScreensTest() override { Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(nullptr); }

    Hearts::GameState& State() { return *Hearts::GameData::Instance()->State; }
    Hearts::UiPopupChangePlayerName& Rename() { return *parts.Screens.Rename; }
    Hearts::UiQVLibWrapperPopupFake& Notice() { return *parts.Screens.Notice; }
    Hearts::UiQVLibWrapperPopupQuestionFake& Question() { return *parts.Screens.Question; }
    Hearts::UiUtilityPlayersNames& Names() { return *parts.Screens.Names; }
    // Returns with the slide finished; the extra 0.1 s keeps the wait clear of the exact end of
    // the motion.
    void Open(Hearts::UiUtilityPanel& screen) {
        screen.Show();
        Wait(Sheet().MotionTime + 0.1);
    }
    // Replaces the whole text, as SetText does not append, then runs a frame before the caller
    // looks at the popup.
    void Type(const std::string& text) {
        auto& field = *Rename().Name.Get();
        field.SetText(text);
        Frame(FrameTime);
    }
    bool Interactable(const Engine::Ui::Button& button) { return button.Interactable(); }

    size_t handlers = 0;
};

TEST_F(UtilityScreensTest, TheNamesScreenOpensTheSheetAndShowsRenamesAtOnce) {
    State().SetPlayerName(PlayerSeatType::West, "Wendy");
    // The names screen as the sheet's first screen (the menu opens it on settings).
    Names().Show();
    Wait(Sheet().MotionTime + 0.1);
    // The assertions that follow read the title and the back-key order, which belong to the top
    // screen, so the test stops here if another one is on top.
    ASSERT_EQ(Sheet().Top(), &Names());
    EXPECT_EQ(Names().WestPlayerName->GetText(), "Wendy");
    EXPECT_EQ(Sheet().Title->GetText(), "Player Names");

    Press(*Names().WestPlayer.Get());
    ASSERT_TRUE(Rename().IsOpen());
    EXPECT_EQ(Rename().Title->GetText(), "Change West's name");
    EXPECT_EQ(Rename().Name->GetText(), "Wendy");
    EXPECT_EQ(Esc().TopHandler(), &Rename()) << "the popup takes Back before the screen";
    // One handler belongs to the sheet's screen and one to the popup above it.
    EXPECT_EQ(Esc().HandlerCount(), handlers + 2);
    Type("Bob");
    Rename().OnOk();
    EXPECT_EQ(State().GetPlayerName(PlayerSeatType::West), "Bob");
    // The stored name changes inside OnOk, but the label behind the popup is only checked after a
    // frame.
    Frame(FrameTime);
    EXPECT_EQ(Names().WestPlayerName->GetText(), "Bob");
    EXPECT_EQ(Esc().TopHandler(), &Names());
    EXPECT_TRUE(Paused()) << "the screen still holds the table";
    BackKey();
    Wait(Sheet().MotionTime + 0.1);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Esc().HandlerCount(), handlers);
}

TEST_F(UtilityScreensTest, RenameKeepsTheOldNameUnlessConfirmedAndStoresWhatWasTyped) {
    State().SetPlayerName(PlayerSeatType::North, "Nora");
    Rename().Show(PlayerSeatType::North);
    Type("");
    EXPECT_FALSE(Interactable(*Rename().Ok.Get())) << "an empty name cannot be confirmed";
    // Called directly to get past the disabled button: OnOk itself must also refuse an empty name
    // and leave the popup open.
    Rename().OnOk();
    EXPECT_TRUE(Rename().IsOpen());
    Type("Zed");
    Rename().OnCancel();
    EXPECT_EQ(State().GetPlayerName(PlayerSeatType::North), "Nora");
    // The pause and the handler end at the cancel itself, before the disappearing motion is over.
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Esc().HandlerCount(), handlers);
    // The content stays up while the popup fades, so its being hidden can only be checked after
    // AppearTime.
    Wait(Rename().AppearTime + 0.1);
    EXPECT_FALSE(Rename().Content->ActiveSelf());

    Rename().Show(PlayerSeatType::North);
    Type("Zed");
    // Back has to act as Cancel here: the popup closes and the typed "Zed" is dropped.
    BackKey();
    EXPECT_FALSE(Rename().IsOpen());
    EXPECT_EQ(State().GetPlayerName(PlayerSeatType::North), "Nora");

    // Neither blanks nor tags are trimmed or rejected: three spaces count as a name, and the
    // spaces around the tagged one survive.
    for (const std::string typed : {"   ", " <b>Ann</b> "}) {
        Rename().Show(PlayerSeatType::North);
        Type(typed);
        EXPECT_TRUE(Interactable(*Rename().Ok.Get()));
        Press(*Rename().Ok.Get());
        EXPECT_EQ(State().GetPlayerName(PlayerSeatType::North), typed) << "stored as typed";
        Wait(Rename().AppearTime + 0.1);
    }
    // A value outside the seats must throw, not yield a title for some other seat.
    EXPECT_THROW(Rename().GetTitleText(static_cast<PlayerSeatType>(7)), std::invalid_argument);
}

TEST_F(UtilityScreensTest, PlateTapRenamesItsSeatAndNamesShowTheirTagsAsTyped) {
    // Badges are indexed by the numeric value of the seat, so their order has to match the enum.
    auto& east = *parts.Badges[static_cast<size_t>(PlayerSeatType::East)];
    ASSERT_TRUE(east.NameChange.Get());
    Press(*east.NameChange.Get());
    ASSERT_TRUE(Rename().IsOpen());
    EXPECT_EQ(Rename().CurrentSeat(), PlayerSeatType::East);
    EXPECT_TRUE(Paused());
    Type("<b>E</b>");
    Press(*Rename().Ok.Get());
    Frame(FrameTime);
    EXPECT_EQ(east.Name->GetText(), "<b>E</b>");
    // With rich text on, the tags would be taken as markup and the name would appear as a bold E.
    // The same must hold wherever a player's name is drawn, hence the checks on the names screen,
    // a score row and the input field below.
    EXPECT_FALSE(east.Name->RichTextEnabled());
    Open(Names());
    EXPECT_FALSE(Names().EastPlayerName->RichTextEnabled());
    EXPECT_FALSE(parts.Score->Rows[3].Name->RichTextEnabled());
    EXPECT_FALSE(Rename().Name->Owner().GetComponentInChildren<Engine::Ui::Text>(true)->RichTextEnabled());
}

TEST_F(UtilityScreensTest, StatisticsShowCountsPercentsAndAverages) {
    auto& screen = *parts.Screens.Statistics;
    Open(screen);
    // With nothing played the divisors are zero, and the screen must still print plain zeros.
    EXPECT_EQ(screen.GamesWon->GetText(), "0 (0.0%)");
    EXPECT_EQ(screen.GamesLost->GetText(), "0 (0.0%)");
    EXPECT_EQ(screen.AverageGameScore->GetText(), "0.0");
    EXPECT_EQ(screen.AverageHandScore->GetText(), "0.0");
    EXPECT_EQ(screen.GamesPlayed->GetText(), "0");
    Sheet().HideAll();
    Wait(Sheet().MotionTime + 0.1);

    auto& stats = State().Statistics;
    // Expected figures: 3 of 4 games won is 75.0%, 1 of 4 lost is 25.0%, 190 points over 4 games
    // average 47.5, and 20 points over 3 hands give 6.67, printed as 6.7.
    stats.GamesPlayed = 4;
    stats.GamesWon = 3;
    stats.GamesLost = 1;
    stats.GamesScoreAccum = 190;
    stats.BestGameScore = 12;
    stats.HandsPlayed = 3;
    stats.HandsScoreAccum = 20;
    stats.HeartsCollected = 9;
    Open(screen);  // read again on each showing
    EXPECT_EQ(screen.GamesWon->GetText(), "3 (75.0%)");
    EXPECT_EQ(screen.GamesLost->GetText(), "1 (25.0%)");
    EXPECT_EQ(screen.AverageGameScore->GetText(), "47.5");
    EXPECT_EQ(screen.AverageHandScore->GetText(), "6.7");
    EXPECT_EQ(screen.BestGameScore->GetText(), "12");
    EXPECT_EQ(screen.HeartsCollected->GetText(), "9");
    EXPECT_EQ(Sheet().Control->ButtonText->GetText(), "Clear");
}

TEST_F(UtilityScreensTest, ClearAsksFirstAndOnlyTheOkClears) {
    auto& screen = *parts.Screens.Statistics;
    State().Statistics.GamesPlayed = 5;
    State().Statistics.GamesWon = 2;
    Open(screen);
    Press(*Sheet().Control->Button.Get());
    ASSERT_TRUE(Question().IsOpen());
    EXPECT_EQ(Question().Title->GetText(), "Clear statistics");
    EXPECT_EQ(Question().ButtonOkText->GetText(), "OK");
    EXPECT_EQ(Question().ButtonCancelText->GetText(), "Cancel");
    // Counted with the question open, so closing it must leave one handler fewer.
    const size_t depth = Esc().HandlerCount();
    BackKey();  // the back key is the question's Cancel
    EXPECT_FALSE(Question().IsOpen());
    EXPECT_EQ(Esc().HandlerCount(), depth - 1) << "back to the depth before the question";
    EXPECT_EQ(State().Statistics.GamesPlayed, 5);
    Press(*Sheet().Control->Button.Get());
    // The Cancel button is tried apart from the back key; neither may touch the counts.
    Press(*Question().ButtonCancel.Get());
    EXPECT_FALSE(Question().IsOpen());
    EXPECT_EQ(State().Statistics.GamesPlayed, 5);
    EXPECT_EQ(screen.GamesPlayed->GetText(), "5");
    Press(*Sheet().Control->Button.Get());
    Press(*Question().ButtonOk.Get());
    EXPECT_EQ(State().Statistics.GamesPlayed, 0);
    EXPECT_EQ(State().Statistics.GamesWon, 0);
    // The labels must already show the cleared counts, with no new showing and no frame in
    // between.
    EXPECT_EQ(screen.GamesPlayed->GetText(), "0");
    EXPECT_EQ(screen.GamesWon->GetText(), "0 (0.0%)");
    EXPECT_EQ(Esc().TopHandler(), &screen);
}

TEST_F(UtilityScreensTest, LegalSwitchGivesAtOnceAndAsksBeforeRevoking) {
    auto& legal = *parts.Screens.Legal;
    // The switch is reached through the object that owns the field, because the test needs its
    // Toggle component to read and flip it.
    auto& toggle = *legal._targetedAdsToggle->Owner().GetComponent<Engine::Ui::Toggle>();
    consent->consent = true;
    Open(legal);
    EXPECT_TRUE(toggle.IsOn());
    // Off, then keep: the consent stays and the switch comes back on.
    toggle.SetIsOn(false);
    Frame(FrameTime);
    ASSERT_TRUE(Question().IsOpen());
    EXPECT_EQ(Question().Title->GetText(), Quorvin::Localization::Core::LocalizationController::Get(
                                             "qv_gdpr_consent_settings_popup_title"));
    // In this question OK means keep the consent, so the switch that was just turned off has to
    // flip back on.
    Press(*Question().ButtonOk.Get());
    EXPECT_TRUE(consent->consent);
    EXPECT_TRUE(toggle.IsOn());
    // Off, then revoke.
    toggle.SetIsOn(false);
    Frame(FrameTime);
    // Cancel is the answer that revokes. The two buttons therefore work the opposite way round
    // from the clear question, where Cancel changes nothing.
    Press(*Question().ButtonCancel.Get());
    EXPECT_FALSE(consent->consent);
    EXPECT_FALSE(toggle.IsOn());
    // On gives it without a question.
    toggle.SetIsOn(true);
    EXPECT_FALSE(Question().IsOpen());
    EXPECT_TRUE(consent->consent);
    // A consent changed elsewhere shows at the next showing.
    Sheet().HideAll();
    Wait(Sheet().MotionTime + 0.1);
    // Changed while the screen is hidden, so only a fresh read on the next showing can turn the
    // switch off.
    consent->consent = false;
    Open(legal);
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(UtilityScreensTest, LegalLinksOpenTheConfiguredAddresses) {
    auto* manager = &World().CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
    // Each link gets its own address, so a mix-up of the two buttons would show in the checks
    // below.
    manager->Android.UserAgreementLink = "https://example.com/terms";
    manager->Android.PrivacyAndPolicyLink = "https://example.com/privacy";
    Open(*parts.Screens.Legal);
    using Platform::Android::AndroidBridge;
    // Drops bridge calls made while the scene was opening; what is counted afterwards comes from
    // the two presses.
    AndroidBridge::Instance().ClearJournal();
    Press(*parts.Screens.Legal->_termsButton.Get());
    Press(*parts.Screens.Legal->_policyButton.Get());
    const auto calls = AndroidBridge::Instance().CallsTo(Tarrow::NativeAndroid::JavaClassName, "OpenUrl");
    ASSERT_EQ(calls.size(), 2u);
    // Searches the printed call for the address, so the check does not depend on how the rest of
    // the call is written.
    EXPECT_NE(calls[0].ToString().find("https://example.com/terms"), std::string::npos) << calls[0].ToString();
    EXPECT_NE(calls[1].ToString().find("https://example.com/privacy"), std::string::npos) << calls[1].ToString();
}

TEST_F(UtilityScreensTest, SellDataSwitchIsTheOppositeOfTheConsentAndBackWithoutItPopsTwo) {
    auto& sell = *parts.Screens.SellData;
    auto& toggle = *sell.DontSellMyData.Get();
    consent->consent = false;
    Open(Names());
    Open(sell);
    EXPECT_TRUE(toggle.IsOn()) << "on while withdrawn";
    // The switch reads "don't sell": off gives the consent and on withdraws it, in both cases at
    // once and without a question.
    toggle.SetIsOn(false);
    EXPECT_TRUE(consent->consent);
    toggle.SetIsOn(true);
    EXPECT_FALSE(consent->consent);
    // The consent is withdrawn at this point, so Back removes the sell-data screen and the names
    // screen below it, which empties the sheet.
    BackKey();
    EXPECT_FALSE(Sheet().IsOpen()) << "both screens leave";
    Wait(Sheet().MotionTime + 0.1);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Esc().HandlerCount(), handlers);
}

TEST_F(UtilityScreensTest, DialogQueuesRequestsAndRunsEachActionOnce) {
    int first = 0, second = 0;
    Tarrow::Modules::NativePopups::NativePopups::Notify("Title", "One", "OK", [&] { ++first; });
    Tarrow::Modules::NativePopups::NativePopups::Notify("Two");
    // The first request is on display and does not count as waiting; only "Two" is in the queue.
    EXPECT_EQ(Notice().Waiting(), 1u);
    EXPECT_EQ(Notice().Text->GetText(), "One");
    EXPECT_EQ(Esc().HandlerCount(), handlers + 1) << "one back-key handler for both";
    // Closing the first notice runs its action and brings up the queued one straight away, with no
    // frame in between.
    BackKey();  // a notice closes by Back, as by its button
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(Notice().IsOpen());
    EXPECT_EQ(Notice().Text->GetText(), "Two");
    EXPECT_FALSE(Notice().Title->Owner().ActiveSelf()) << "no title";
    // The request gave only a message, so the button falls back to its default text.
    EXPECT_EQ(Notice().ButtonOkText->GetText(), "OK");
    Press(*Notice().ButtonOk.Get());
    // This press lands on a notice that is already closed; it must not run an action again or
    // upset the handler count.
    Press(*Notice().ButtonOk.Get());
    EXPECT_FALSE(Notice().IsOpen());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Esc().HandlerCount(), handlers);
}

}  // namespace
