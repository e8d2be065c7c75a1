/*
 * Plays real rounds on the table and checks the panels that frame them: passing cards, the round's
 * results and the game's results. PlayUntil drives the game to a given moment, a PanelEventLog
 * records which panel events came and when, and a scripted ad unit stays open until the test
 * closes it. That lets the tests hold the flow at an ad and check that nothing goes on behind it.
 * Most counts are compared with a value taken beforehand, since the length of a game is not fixed.
 */
#include <map>

#include "PanelEventLog.h"
#include "PanelsFixture.h"
#include "game/View/GameView.h"
#include "engine/Ui/Text.h"
#include "platform/LogSink.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/panels/UiQuitPanel.h"
#include "ui_toolkit/Widgets/UiActivityIndicator.h"

namespace {

using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;

using HeartsLogic::PlayerSeatType;

class RoundFlowTest : public PanelsFixture {
protected:
    // Chances of 0 and 1 take the luck out of the ad draws, so shows can be counted exactly. The
    // zero gap lets the ads before and after one round's results both appear, however close
    // together they fall.
    static constexpr const char* RoundAdsOnly = R"({"MinSecondsBetweenInterstitials": 0,
        "EndRoundBeforeResultsInterstitialProbability": 1, "EndRoundAfterResultsInterstitialProbability": 1,
        "EndGameBeforeResultsInterstitialProbability": 0, "EndGameAfterResultsInterstitialProbability": 0,
        "NewGameInterstitialProbability": 0})";

    // The log is a component in the scene's world, so it is added once the panels are open. The
    // world owns it and `log` only points to it.
    RoundFlowTest() {
        OpenPanels();
        log = &World().CreateObject("PanelEventLog").AddComponent<PanelEventLog>();
    }
    Hearts::UiPassPanel& Pass() { return *parts.Pass; }
    Hearts::UiEndRoundPanel& EndRound() { return *parts.EndRound; }
    Hearts::UiEndGamePanel& EndGame() { return *parts.EndGame; }
    bool PassButtonShown() { return Pass().PassButton->Owner().ActiveSelf(); }
    // Settle lets the tapped card come to rest, and the further frame gives the pass panel time to
    // bring its button up to date.
    void TapCard(HeartsLogic::Card card) {
        Tap(PixelOf(card));
        Settle();
        Frame(FrameTime);
    }

    PanelEventLog* log = nullptr;
};

// The target is read from the game instead of being derived from the round number, so the order of
// directions is not fixed here. Each round must have one of the three mapped seats as its target,
// since texts.at throws for any other.
TEST_F(RoundFlowTest, ThePassButtonShowsOnlyWithThreeCardsAndPointsAtEachRoundsTarget) {
    const std::map<PlayerSeatType, Engine::GameObject*> arrows{
        {PlayerSeatType::West, Pass().PassButtonArrowLeft.Get()},
        {PlayerSeatType::North, Pass().PassButtonArrowUp.Get()},
        {PlayerSeatType::East, Pass().PassButtonArrowRight.Get()}};
    const std::map<PlayerSeatType, std::string> texts{{PlayerSeatType::West, "Pass three cards to the left"},
                                                      {PlayerSeatType::North, "Pass three cards across"},
                                                      {PlayerSeatType::East, "Pass three cards to the right"}};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Being in the pass step is not enough: the table must also be idle, or the taps would
        // meet cards still on the move.
        ASSERT_TRUE(PlayUntil([&] { return Game().GetRoundIndex() == round && Game().PassStep() && !Busy(); }));
        Frame(FrameTime);
        EXPECT_TRUE(Pass().IsVisible());
        EXPECT_EQ(log->Count("pass shown"), round + 1);
        const PlayerSeatType target = Game().GetPassTarget(South())->SeatType();
        EXPECT_EQ(Pass().Text->GetText(), texts.at(target));
        // This is a copy, so hand[2] names the same card through all the taps, whatever happens to
        // the seat's own hand.
        const auto hand = South().Hand();
        TapCard(hand[0]);
        TapCard(hand[1]);
        EXPECT_FALSE(PassButtonShown()) << "two cards";
        TapCard(hand[2]);
        ASSERT_TRUE(PassButtonShown()) << "three cards";
        for (const auto& [seat, arrow] : arrows) EXPECT_EQ(arrow->ActiveSelf(), seat == target);
        // Tapping a selected card takes it back, so the selection goes from three to two and then
        // to three again.
        TapCard(hand[2]);
        EXPECT_FALSE(PassButtonShown()) << "one taken back";
        TapCard(hand[2]);
        ASSERT_TRUE(PassButtonShown());
        Press(*Pass().PassButton.Get());
        EXPECT_FALSE(Pass().IsVisible()) << "the panel fades before the cards fly";
        EXPECT_EQ(log->Count("pass hidden"), round + 1);
        // The panel stops being visible at the press, but the pass step is over and the content
        // inactive only once everything has settled.
        Settle();
        EXPECT_FALSE(Game().PassStep());
        EXPECT_FALSE(Pass().Content->ActiveSelf());
    }
}

// The order checked is round end, a delay, the first ad, the results, Continue, the second ad, a
// pause and then the deal. Each step waits for the one before, and the ads are closed by hand to
// prove it.
TEST_F(RoundFlowTest, TheResultsFollowTheRoundEndAndContinueDealsAfterTheInterstitialAndThePause) {
    // The round's two moments draw an ad each time; the game's never do.
    auto& ads = StartAds(RoundAdsOnly);
    ASSERT_TRUE(PlayUntil([&] { return Game().RoundFinished(); }));
    // Scaled time, the same clock as the later readings, so that the differences are comparable.
    const double finished = World().GetTime().ScaledTime();
    const size_t handlers = Esc().HandlerCount();
    ASSERT_TRUE(PlayUntil([&] { return ads.interstitial->shows > 0; }));
    ASSERT_EQ(ads.interstitial->shows, 1) << "before the results";
    EXPECT_TRUE(Blocked());
    EXPECT_GE(World().GetTime().ScaledTime() - finished, EndRound().InitialDelay);
    EXPECT_FALSE(scene.View->ActivityIndicator->Image->Enabled()) << "behind the round-end animation";
    EXPECT_EQ(Esc().TopHandler(), &EndRound());
    EXPECT_EQ(log->Count("round shown"), 1);
    Wait(1);
    EXPECT_FALSE(EndRound().Animation->Content->ActiveSelf()) << "in only once the ad has closed";
    // Capture starts before the ad closes so that the first state message is not missed. The
    // sink's earlier setting is kept and put back, because the sink is shared by the whole
    // process.
    auto& logs = Platform::LogSink::Instance();
    const bool wasEnabled = logs.IsEnabled();
    logs.SetEnabled(true);
    logs.StartCapture();
    ads.interstitial->Close();
    Frame(FrameTime);
    const auto* totals = EndRound().Rows[0].TotalScore.Get();
    EXPECT_FALSE(totals->Enabled()) << "the totals wait for the rows to pop in";
    ASSERT_TRUE(PlayUntil([&] { return Pressable(EndRound().Continue.Get()); }, 300));
    EXPECT_TRUE(totals->Enabled());
    std::vector<std::string> states;
    for (const auto& entry : logs.TakeCaptured())
        if (entry.Message.find("SET STATE OF ITEMS") != std::string::npos) states.push_back(entry.Message);
    logs.StopCapture();
    logs.SetEnabled(wasEnabled);
    ASSERT_FALSE(states.empty());
    // The first message must switch the items off and the last must switch them on; what comes
    // between is left open.
    EXPECT_EQ(states.front(), "<color=red>SET STATE OF ITEMS: False</color>");
    EXPECT_EQ(states.back(), "<color=red>SET STATE OF ITEMS: True</color>");
    EXPECT_TRUE(AdVisibilityBanManager::HasBan(Tarrow::QVAdType::Banner, EndRound().FooterBan()));
    const auto& row = EndRound().Rows[0];
    // The first row belongs to the seat that comes first when sorted by total, so the expected
    // text is looked up through the same sorting.
    const auto lowest = Game().Score().GetSortedSeatsByTotal()[0];
    EXPECT_EQ(row.TotalScore->GetText(), std::to_string(Game().Score().GetScoreData(lowest).Total));
    BackKey();
    EXPECT_EQ(Esc().TopHandler(), &EndRound()) << "the back key does nothing";

    // With an after-results chance of 1, a second press that still worked could draw another ad;
    // the count must be exactly 2.
    Press(*EndRound().Continue.Get());
    Press(*EndRound().Continue.Get());  // inert once pressed
    ASSERT_EQ(ads.interstitial->shows, 2) << "after the results";
    EXPECT_EQ(Esc().HandlerCount(), handlers);
    EXPECT_EQ(log->Count("round hidden"), 1);
    Wait(2);
    EXPECT_EQ(log->Count("round start"), 0) << "no deal before the ad closes";
    // The pause before the deal counts from the ad's closing, not from the press on Continue, and
    // two seconds have already gone by with the ad open. The bounds around the delay leave room
    // for whole frames.
    const double closed = World().GetTime().ScaledTime();
    ads.interstitial->Close();
    ASSERT_TRUE(PlayUntil([&] { return log->Count("round start") == 1; }, 300));
    const auto* start = log->Last("round start");
    EXPECT_GE(start->Time - closed, Hearts::UiEndRoundPanel::DelayToLetInterstitialShow - 0.05);
    EXPECT_LT(start->Time - closed, Hearts::UiEndRoundPanel::DelayToLetInterstitialShow + 0.2);
    EXPECT_FALSE(start->FooterBanned) << "the ban is lifted before the deal";
    EXPECT_FALSE(Paused());
}

// Leaving the last round's results leads to the game's panel without an ad, and the ad comes only
// after Play Again. The new game must then start exactly once, even after a double tap.
TEST_F(RoundFlowTest, TheGameEndsOnItsPanelAndPlayAgainStartsOneNewGame) {
    // The round's two moments draw an ad each time; the game's never do.
    auto& ads = StartAds(RoundAdsOnly);
    // Every ad closes at once until the last round's results.
    ASSERT_TRUE(PlayUntil([&] {
        // This runs at every check, whether or not an ad is up, so no interstitial can hold up the
        // rounds. The large limit on the next line but one allows for a whole game.
        ads.interstitial->Close();
        return Game().GameFinished() && Pressable(EndRound().Continue.Get());
    }, 400000));
    const int shows = ads.interstitial->shows;
    // Counted while the round's results still hold a handler. Continue removes that one, the
    // game's panel adds its own and Play Again removes it, which leaves one fewer than here.
    const size_t handlers = Esc().HandlerCount();
    Press(*EndRound().Continue.Get());
    EXPECT_EQ(ads.interstitial->shows, shows) << "no ad between the last results and the game's end";
    Wait(1);
    ASSERT_TRUE(EndGame().IsShown());
    EXPECT_EQ(log->Count("game shown"), 1);
    EXPECT_TRUE(AdVisibilityBanManager::HasBan(Tarrow::QVAdType::Banner, EndGame().FooterBan()));
    EXPECT_FALSE(AdVisibilityBanManager::HasBan(Tarrow::QVAdType::Banner, EndRound().FooterBan()));
    // Who wins depends on how the cards were played, so the expected title follows the game's own
    // winner.
    const bool win = Game().GameWinner() == PlayerSeatType::South;
    EXPECT_EQ(EndGame().Title->GetText(), win ? "You won!" : "You lost");
    BackKey();
    EXPECT_EQ(Esc().TopHandler(), &EndGame()) << "the back key does nothing";

    const int starts = log->Count("game start");
    Press(*EndGame().PlayAgain.Get());
    Press(*EndGame().PlayAgain.Get());  // a second tap while it slides out
    EXPECT_EQ(log->Count("game hidden"), 1);
    EXPECT_EQ(Esc().HandlerCount(), handlers - 1) << "the round's and the game's results both gone";
    EXPECT_EQ(Esc().TopHandler(), parts.Quit);
    Wait(1);
    // The game's moments and the new game have a chance of 0, so this one extra show can only come
    // from the round's setting.
    ASSERT_EQ(ads.interstitial->shows, shows + 1) << "the round's after-results moment, not the game's";
    EXPECT_EQ(log->Count("game start"), starts) << "the new game waits for the ad";
    ads.interstitial->Close();
    Settle();
    Wait(1);
    EXPECT_EQ(log->Count("game start"), starts + 1);
    EXPECT_FALSE(Game().GameFinished());
    EXPECT_EQ(Bans(), 0u);
    EXPECT_FALSE(Paused());
}

}  // namespace
