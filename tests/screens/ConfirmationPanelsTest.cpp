/*
 * Drives the new-game and quit popups, the menu buttons and the table beneath them through
 * simulated presses, back keys and passing time. Showing a popup pauses the game, puts a handler
 * on top of the back-key stack and bans the banner ad; the tests compare these with their state
 * before, to prove that closing undoes them. Yes either restarts the game, after an interstitial
 * if one is shown, or quits in a way that depends on the platform. A medium rectangle ad inside
 * the popup changes its layout and delays its buttons.
 */
#include <algorithm>

#include "PanelsFixture.h"
#include "Tarrow/Native/Native.h"
#include "engine/Ui/LayoutElement.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/DesktopAndroid.h"
#include "screens/panels/UiBottomSlidingPopup.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/panels/UiQuitPanel.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;

using Hearts::UiBottomSlidingPopup;

// The panels are opened once in the constructor, so a test starts with the menu present and both
// popups hidden.
class ConfirmationPanelsTest : public PanelsFixture {
protected:
    ConfirmationPanelsTest() { OpenPanels(); }
    UiBottomSlidingPopup& NewGamePopup() { return *parts.NewGame->SlidingPopup.Get(); }
    UiBottomSlidingPopup& QuitPopup() { return *parts.Quit->SlidingPopup.Get(); }
    Engine::Ui::Button& MenuNewGame() { return *parts.Menu->NewGameButton.Get(); }
    // Plays until South has played a card of the first trick, so that a restart shows.
    void PlayIntoTheRound() {
        // A restart deals 13 cards and returns to the pass step, so a shorter hand outside that
        // step tells the running game from a new one. A failed assertion here leaves only this
        // helper, not the calling test.
        ASSERT_TRUE(PlayUntil([&] { return !Game().PassStep() && South().Hand().Count() < 13 && !Busy(); }));
    }
};

// The game's address and South's card count are taken first: both must be the same after No, which
// rules out a restart. The handler count has to return to its old value as well.
TEST_F(ConfirmationPanelsTest, NoLeavesTheGameAndRestoresPauseBackKeyAndBans) {
    PlayIntoTheRound();
    const auto* game = &Game();
    const int handCount = South().Hand().Count();
    const size_t handlers = Esc().HandlerCount();
    ASSERT_FALSE(Paused());
    Press(MenuNewGame());
    EXPECT_TRUE(NewGamePopup().IsUp());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Esc().TopHandler(), &NewGamePopup());
    EXPECT_TRUE(AdVisibilityBanManager::HasBan(Tarrow::QVAdType::Banner, NewGamePopup().FooterBan()));
    Press(MenuNewGame());  // a second show changes nothing
    EXPECT_TRUE(Paused());
    // One more handler than before, although the button was pressed twice: a repeated show must
    // not register the popup again, or closing it once would leave a handler behind.
    EXPECT_EQ(Esc().HandlerCount(), handlers + 1);
    Wait(1);
    Press(*parts.NewGame->ButtonNo.Get());
    Wait(1);
    EXPECT_FALSE(NewGamePopup().IsUp());
    EXPECT_FALSE(NewGamePopup().Content->ActiveSelf());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Esc().HandlerCount(), handlers);
    EXPECT_EQ(Bans(), 0u);
    EXPECT_EQ(&Game(), game);
    EXPECT_EQ(South().Hand().Count(), handCount);
}

// While it ignores the key the popup stays the top handler, so the press is swallowed and does not
// reach the quit panel below it.
TEST_F(ConfirmationPanelsTest, BackKeyHidesThePopupUnlessItIgnoresIt) {
    Settle();
    const size_t handlers = Esc().HandlerCount();
    parts.NewGame->Show();
    NewGamePopup().IgnoreBackButton = true;
    BackKey();
    EXPECT_TRUE(NewGamePopup().IsUp());
    EXPECT_EQ(Esc().TopHandler(), &NewGamePopup());
    NewGamePopup().IgnoreBackButton = false;
    BackKey();
    EXPECT_FALSE(NewGamePopup().IsUp());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Esc().HandlerCount(), handlers);
    EXPECT_EQ(Bans(), 0u);
}

TEST_F(ConfirmationPanelsTest, YesStartsOneNewGameAfterTheInterstitialCloses) {
    PlayIntoTheRound();
    // Only the new game's moment draws an ad.
    auto& ads = StartAds(R"({"NewGameInterstitialProbability": 1, "MinSecondsBetweenInterstitials": 0})");
    Press(MenuNewGame());
    Wait(1);
    Press(*parts.NewGame->ButtonYes.Get());
    Press(*parts.NewGame->ButtonYes.Get());  // the second tap finds Yes inert
    // Both taps together may show one ad only; a second one would mean that Yes had run twice.
    ASSERT_EQ(ads.interstitial->shows, 1);
    EXPECT_TRUE(Blocked()) << "the blocker lies under the ad";
    Wait(1);
    // The restart waits for the ad to close: until then the popup stays up and the hand remains
    // short.
    EXPECT_TRUE(NewGamePopup().IsUp());
    EXPECT_LT(South().Hand().Count(), 13);  // nothing restarted behind the ad
    ads.interstitial->Close();
    Frame(FrameTime);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(NewGamePopup().IsUp());
    Settle();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Bans(), 0u);
    EXPECT_EQ(South().Hand().Count(), 13);
    EXPECT_TRUE(Game().FinishedRoundScores().empty());
    EXPECT_TRUE(Game().PassStep());
}

// The delay guards against a tap meant for a button landing on the ad that has just appeared, or
// the reverse. No is tried at once, looked at again when the popup has slid in, and pressed for
// real after the activation delay.
TEST_F(ConfirmationPanelsTest, ALoadedMrecKeepsYesAndNoInertForTheDelayAndSizesTheSlot) {
    Settle();
    auto& ads = StartAds();
    ads.mrec->sizeDp = {300, 250};
    ads.mrec->sizePixels = {300 * Tarrow::Native::ConvertDPToPixels(1), 250 * Tarrow::Native::ConvertDPToPixels(1)};
    auto& popup = NewGamePopup();
    parts.NewGame->Show();
    Frame(FrameTime);
    Press(*parts.NewGame->ButtonNo.Get());
    EXPECT_TRUE(popup.IsUp());  // inert
    Wait(popup.AppearTime + 0.1);
    EXPECT_TRUE(ads.mrec->visible);
    // One position in the list means that the ad was placed once, not moved along with the sliding
    // popup.
    ASSERT_EQ(ads.mrec->positions.size(), 1u);
    // Over the slot, which has the ad's height: the unit is given the slot's middle (y from the top) and
    // moves its corner from there.
    const auto* slot = popup.BannerPlaceholder.Get();
    const auto& root = slot->GetCanvas()->RootCanvas();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the slot. Canvas
    // heights are counted from the bottom of the screen, hence the subtraction from ScreenHeight
    // for the ad's y.
    const auto corner = root.CanvasToScreen(slot->CanvasCorners()[0]);
    const auto opposite = root.CanvasToScreen(slot->CanvasCorners()[2]);
    EXPECT_NEAR(ads.mrec->positions[0].X, (corner.x + opposite.x) / 2, 1.5);
    EXPECT_NEAR(ads.mrec->positions[0].Y, device.ScreenHeight - (corner.y + opposite.y) / 2, 1.5);
    EXPECT_TRUE(ads.mrec->positions[0].TopLeft);
    const auto* canvas = popup.Panel->GetCanvas();
    // Converts screen pixels to layout units. On a canvas 1000 units high over a 2000 pixel screen
    // the factor is 0.5, and an ad 500 pixels high needs a slot of 250 units.
    const float unitsPerPixel = canvas->CanvasSize().y / canvas->ScreenSize().y;
    const auto* element = popup.BannerPlaceholderLE.Get();
    EXPECT_NEAR(element->PreferredSize(1), 250 * Tarrow::Native::ConvertDPToPixels(1) * unitsPerPixel, 0.5f);
    EXPECT_NEAR(element->PreferredSize(0), 300 * Tarrow::Native::ConvertDPToPixels(1) * unitsPerPixel, 0.5f);
    EXPECT_FALSE(popup.ButtonNo->Interactable());
    Wait(popup.ButtonActivationDelay);
    EXPECT_TRUE(popup.ButtonNo->Interactable());
    Press(*parts.NewGame->ButtonNo.Get());
    EXPECT_FALSE(popup.IsUp());
    EXPECT_FALSE(ads.mrec->visible);
    EXPECT_FALSE(Paused());
}

TEST_F(ConfirmationPanelsTest, WithoutAnMrecTheSlotCollapsesAndTheButtonsAreLiveAtOnce) {
    Settle();
    auto& popup = NewGamePopup();
    // No ad module first, then a module whose medium rectangle has nothing loaded.
    for (bool module : {false, true}) {
        SCOPED_TRACE(module ? "nothing loaded" : "no module");
        if (module) StartAds().mrec->loaded = false;
        // A height left over from an earlier ad, set anew in both passes, so that the collapse to
        // 1 has something to change.
        popup.BannerPlaceholderLE->SetPreferredHeight(200);
        parts.NewGame->Show();
        EXPECT_TRUE(popup.ButtonYes->Interactable());
        EXPECT_TRUE(popup.ButtonNo->Interactable());
        Wait(popup.AppearTime + 0.1);
        EXPECT_EQ(popup.BannerPlaceholderLE->PreferredSize(1), 1);
        EXPECT_TRUE(popup.BannerPlaceholder->Owner().ActiveSelf());
        if (module) {
            EXPECT_TRUE(adMediation->mrec->positions.empty());
        }
        Press(*parts.NewGame->ButtonNo.Get());
        // Lets the popup slide out fully before the next pass shows it again.
        Wait(popup.AppearTime + 0.1);
        ASSERT_FALSE(popup.IsUp());
    }
}

// With nothing open the quit panel itself is the back-key handler, and its popup goes on top of
// it. After No the stack must hold that single handler again, ready for the next back key.
TEST_F(ConfirmationPanelsTest, BackKeyOnTheBareTableAsksToQuitAndNoGoesBack) {
    Settle();
    ASSERT_EQ(Esc().TopHandler(), parts.Quit);
    BackKey();
    EXPECT_TRUE(QuitPopup().IsUp());
    EXPECT_EQ(Esc().TopHandler(), &QuitPopup());
    EXPECT_TRUE(Paused());
    Wait(1);
    Press(*parts.Quit->ButtonNo.Get());
    EXPECT_FALSE(QuitPopup().IsUp());
    EXPECT_EQ(Esc().TopHandler(), parts.Quit);
    EXPECT_EQ(Esc().HandlerCount(), 1u);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Bans(), 0u);
    EXPECT_FALSE(World().HasQuit());
}

// The running platform is global state, so it is put back right after the press, ahead of the
// checks. Clearing the journal keeps bridge calls from earlier steps out of the search for
// moveTaskToBack.
TEST_F(ConfirmationPanelsTest, QuitYesEndsTheProgramOffAndroid) {
    Settle();
    const auto platform = Tarrow::Native::RunningPlatform();
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::LinuxPlayer);
    Platform::Android::AndroidBridge::Instance().ClearJournal();
    BackKey();
    Wait(1);
    Press(*parts.Quit->ButtonYes.Get());
    Tarrow::Native::SetRunningPlatform(platform);
    EXPECT_TRUE(World().HasQuit());
    for (const auto& call : Platform::Android::AndroidBridge::Instance().Calls())
        EXPECT_NE(call.Member, "moveTaskToBack");
}

TEST_F(ConfirmationPanelsTest, QuitYesOnAndroidSendsTheTaskBackThenTheStandInEnds) {
    Settle();
    const auto platform = Tarrow::Native::RunningPlatform();
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::Android);
    Platform::Android::AndroidBridge::Instance().ClearJournal();
    BackKey();
    Wait(1);
    Press(*parts.Quit->ButtonYes.Get());
    Tarrow::Native::SetRunningPlatform(platform);
    // Counted rather than merely found, because the task must be sent back exactly once.
    size_t calls = 0;
    for (const auto& call : Platform::Android::AndroidBridge::Instance().Calls())
        if (call.Member == "moveTaskToBack") ++calls;
    EXPECT_EQ(calls, 1u);
    EXPECT_TRUE(World().HasQuit());  // every scene object is gone with it
}

// The setting is forced on first, since the settings object is shared and could hold either value.
// The on and off buttons take turns being visible, and pressing one changes the setting and swaps
// them.
TEST_F(ConfirmationPanelsTest, TheSoundButtonsMirrorAndToggleTheSetting) {
    auto& settings = *Hearts::Settings::Instance();
    settings.SetIsSound(true);
    Frame(FrameTime);
    EXPECT_TRUE(parts.Menu->SoundButtonOn->Owner().ActiveSelf());
    EXPECT_FALSE(parts.Menu->SoundButtonOff->Owner().ActiveSelf());
    Press(*parts.Menu->SoundButtonOn.Get());
    EXPECT_FALSE(settings.IsSound());
    EXPECT_TRUE(parts.Menu->SoundButtonOff->Owner().ActiveSelf());
    EXPECT_TRUE(parts.Menu->SettingsButton->Owner().ActiveSelf());
}

// Checks the switcher's top entry as well as IsShown, because the sheet has to open on the
// settings and not on another of its pages.
TEST_F(ConfirmationPanelsTest, TheMenuSettingsButtonOpensTheSheetWithSettingsOnTop) {
    ASSERT_TRUE(parts.Menu->SettingsButton->Owner().ActiveInHierarchy());
    Press(*parts.Menu->SettingsButton.Get());
    Wait(1);
    EXPECT_TRUE(parts.Settings->IsShown);
    EXPECT_EQ(parts.Sheet.Switcher->Top(), parts.Settings);
    EXPECT_TRUE(Paused());
}

}  // namespace

namespace {

// An open panel must not cover the table with an invisible catcher: the raycast at the card finds
// no UI, and the press goes through to the card. The pass step is required because the effect
// looked for is the card joining South's pass cards.
TEST_F(ConfirmationPanelsTest, PressesThatMissThePanelsReachTheTable) {
    Settle();
    ASSERT_TRUE(Game().PassStep());
    const HeartsLogic::Card card = South().Hand()[0];
    const auto pixel = PixelOf(card);
    auto& events = *Engine::Ui::EventSystem::Find(World());
    EXPECT_EQ(events.RaycastUi(pixel), nullptr);
    events.PointerPressed(pixel);
    // A frame runs between press and release so that the table sees them as two separate events.
    Frame(FrameTime);
    events.PointerReleased(pixel);
    Frame(FrameTime);
    EXPECT_TRUE(South().PassCards().HasCard(card));
}

}  // namespace
