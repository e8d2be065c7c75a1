/*
 * Opens the score panel over the table, once before any round has ended and once over the third
 * round's results, and checks its paging and its hold on the game. The panel reads the finished
 * rounds' scores, starts at the latest one and moves back or forward between them. While open it
 * pauses the game and takes the back key, and closing must return both.
 */
#include "PanelsFixture.h"
#include "engine/Ui/Text.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiScorePanel.h"
#include "screens/panels/UiScorePanelAnim.h"

namespace {

class ScorePanelTest : public PanelsFixture {
protected:
    ScorePanelTest() { OpenPanels(); }
    Hearts::UiScorePanel& Panel() { return *parts.Score; }
    std::string RoundLine() { return Panel().RoundNum->GetText(); }
};

// With no finished round there is no score to page to, so the panel must cope with an empty list:
// zeros in the rows and neither button usable.
TEST_F(ScorePanelTest, BeforeTheFirstRoundEndsItShowsRoundZeroOfZeroWithBothPagesInert) {
    Settle();
    Press(*parts.Menu->ScoresButton.Get());
    ASSERT_TRUE(Panel().IsShown());
    Frame(FrameTime);
    EXPECT_EQ(RoundLine(), "Round 0/0");
    EXPECT_EQ(Panel().MatchScore->GetText(), "Game to " + std::to_string(Game().GoalScore()) + " points");
    EXPECT_FALSE(Panel().BackButton->Interactable());
    EXPECT_FALSE(Panel().ForwardButton->Interactable());
    for (const auto& row : Panel().Rows) EXPECT_EQ(row.TotalScore->GetText(), "0");
}

TEST_F(ScorePanelTest, PagesThroughThreeFinishedRoundsAndClosesWithTheBackKey) {
    // Over the third round's results, as the end-of-game panel's score button opens it.
    ASSERT_TRUE(PlayUntil([&] {
        return Game().FinishedRoundScores().size() == 3 && Pressable(parts.EndRound->Continue.Get());
    }));
    // Taken while the round's results already hold the back key, so the one handler more belongs
    // to the score panel, and after closing the results' handler must be on top again.
    const size_t handlers = Esc().HandlerCount();
    Panel().Show();
    Panel().Show();  // a second show opens nothing more
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Esc().HandlerCount(), handlers + 1);
    Wait(0.5);
    // The index counts from zero and the label from one: index 2 of three rounds reads "Round
    // 3/3", and two presses back give index 0 and "Round 1/3".
    EXPECT_EQ(Panel().CurrentRoundIndex(), 2);
    EXPECT_EQ(RoundLine(), "Round 3/3");
    EXPECT_FALSE(Panel().ForwardButton->Interactable());
    EXPECT_TRUE(Panel().BackButton->Interactable());
    Press(*Panel().BackButton.Get());
    Press(*Panel().BackButton.Get());
    EXPECT_EQ(Panel().CurrentRoundIndex(), 0);
    EXPECT_EQ(RoundLine(), "Round 1/3");
    EXPECT_FALSE(Panel().BackButton->Interactable());
    EXPECT_TRUE(Panel().ForwardButton->Interactable());
    // The expected total is the one stored for the first round, not the running total of the game,
    // which has grown since.
    const auto& first = Game().FinishedRoundScores()[0];
    const auto lowest = first.GetSortedSeatsByTotal()[0];
    EXPECT_EQ(Panel().Rows[0].TotalScore->GetText(), std::to_string(first.GetScoreData(lowest).Total));
    BackKey();
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Esc().HandlerCount(), handlers);
    // IsShown turns false at the key press, but the content gets a second to leave the screen
    // before it is checked.
    Wait(1);
    EXPECT_FALSE(Panel().Animation->Content->ActiveSelf());
    EXPECT_EQ(Esc().TopHandler(), parts.EndRound);  // the results still hold the back key
}

}  // namespace
