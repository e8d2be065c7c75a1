// The round's and the game's end in the app the person runs: the round-over panel's Continue comes with
// the panel, the side hands' point cards lie inside the screen, and the end-of-game board's Play again
// and Scores stand apart, each wide enough for its caption, on phone and tablet; Play again gathers the
// finished game's cards as the board leaves.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "AppDriver.h"
#include "engine/World/Camera.h"
#include "engine/World/Transform.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/record/GameData.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "screens/panels/UiEndRoundPanelAnim.h"

namespace {

using namespace Hearts;
using HeartsLogic::PlayerSeatType;

class AppRoundEndTest : public ::testing::TestWithParam<const char*> {};

// The longest wait between the panel's first light and a pressable Continue.
constexpr double ContinueWithin = 1.2;

// The point cards West and East have taken that stick out of the screen while the round's cards are
// shown in the hands, and whether any was shown.
struct SidePoints {
    std::vector<std::string> cut;
    bool shown = false;
};

void LookAtSidePoints(HeartsApp::App& app, SidePoints& seen) {
    const auto* camera = Engine::Camera::Main(app.World());
    const Engine::Vector3 low = camera->ScreenToWorldPoint({0, 0, 0});
    const Engine::Vector3 high = camera->ScreenToWorldPoint(
        {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()), 0});
    for (PlayerSeatType seat : {PlayerSeatType::West, PlayerSeatType::East}) {
        HandView* hand = HandsProvider::Instance()->GetHandView(seat);
        for (CardView* card : hand->GetCollectedPointCards()) {
            const auto& transform = Engine::Transform::Of(card->Owner());
            // Still on its way while it is not the hand's child.
            if (card->IsHidden || !card->front || transform.Parent() != &Engine::Transform::Of(hand->Layout->Owner()))
                continue;
            seen.shown = true;
            // Turned a quarter in the side hands: the card's width lies along the screen's height.
            const Engine::Vector3 at = transform.Position();
            const float halfX = card->front->WorldHeight() * std::abs(transform.LossyScale().y) / 2;
            const float halfY = card->front->WorldWidth() * std::abs(transform.LossyScale().x) / 2;
            constexpr float Slack = 0.01f;
            if (at.x - halfX < low.x - Slack || at.x + halfX > high.x + Slack || at.y - halfY < low.y - Slack ||
                at.y + halfY > high.y + Slack)
                seen.cut.push_back(card->Owner().Name());
        }
    }
}

TEST_P(AppRoundEndTest, ContinueComesWithThePanelAndTheSidePointCardsLieOnScreen) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto* panel = app.World().FindObjectOfType<UiEndRoundPanel>(true);
    ASSERT_NE(panel, nullptr);
    auto* animation = panel->Animation.Get();
    auto lit = [&] {
        const auto* content = animation->Content.Get();
        return content && content->ActiveInHierarchy() && animation->ContentCanvas->Alpha() > 0;
    };
    SidePoints seen;
    // Rounds until West or East took points, each looked at through its round-end display.
    for (int round = 0; round < 6 && !seen.shown; ++round) {
        const size_t finished = AppDriver::Game().FinishedRoundScores().size();
        ASSERT_TRUE(AppDriver::PlayUntil(app, [&] {
            return AppDriver::Game().RoundFinished() && AppDriver::Game().FinishedRoundScores().size() > finished;
        }));
        for (int i = 0; i < 200 && !lit(); ++i) {
            app.Step(0.05);
            LookAtSidePoints(app, seen);
        }
        ASSERT_TRUE(lit()) << "round " << round;
        double waited = 0;
        while (!AppDriver::LiveButton(app, &UiEndRoundPanel::Continue) && waited < 10) {
            app.Step(0.05);
            waited += 0.05;
        }
        EXPECT_LE(waited, ContinueWithin) << "round " << round;
    }
    EXPECT_TRUE(seen.shown) << "West or East took points in six rounds";
    EXPECT_THAT(seen.cut, ::testing::IsEmpty());
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST_P(AppRoundEndTest, PlayAgainAndScoresStandApartOnTheEndOfGameBoard) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto* panel = app.World().FindObjectOfType<UiEndGamePanel>(true);
    ASSERT_NE(panel, nullptr);
    panel->Show();
    app.Step(2);
    const Engine::Ui::Button* buttons[] = {panel->PlayAgain.Get(), panel->ScoreButton.Get()};
    std::array<Engine::Vector3, 4> corners[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(AppDriver::Pressable(buttons[i])) << i;
        const auto* rect = buttons[i]->Owner().GetComponent<Engine::Ui::RectTransform>();
        corners[i] = rect->WorldCorners();
        const float width = corners[i][2].x - corners[i][0].x;
        const auto* caption = buttons[i]->Owner().GetComponentInChildren<Engine::Ui::Text>();
        ASSERT_NE(caption, nullptr);
        const float scale = width / std::max(1.0f, rect->Size().x);
        EXPECT_LT(caption->PreferredSize(0) * scale, width) << caption->GetText() << " fits its button";
        EXPECT_GE(corners[i][0].x, 0) << i;
        EXPECT_LE(corners[i][2].x, static_cast<float>(app.Device().ScreenWidth)) << i;
    }
    const bool apartSideways = corners[0][2].x < corners[1][0].x || corners[1][2].x < corners[0][0].x;
    const bool apartUpDown = corners[0][2].y < corners[1][0].y || corners[1][2].y < corners[0][0].y;
    EXPECT_TRUE(apartSideways || apartUpDown) << "Play again and Scores touch";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

// Play again deals the new game from the finished one's table: its point piles and the hands' last cards
// turn down and gather into the deck while the board leaves, not after it (they lay face up under the
// fading board and beside the new game's zero scores for most of a second).
TEST(AppPlayAgainTest, TheFinishedGamesCardsGatherWhileTheBoardLeaves) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    // A game of one round.
    GameData::Instance()->State->GoalScore = 1;
    GameController::Instance()->StartGame();
    ASSERT_TRUE(AppDriver::PlayUntil(app, [&] { return AppDriver::LiveButton(app, &UiEndGamePanel::PlayAgain); }));
    app.Step(1);
    auto faceUp = [] {
        int shown = 0;
        for (const CardView* card : CardViewRegistry::Instance()->GetAll()) shown += card->IsHidden ? 0 : 1;
        return shown;
    };
    ASSERT_GT(faceUp(), 0) << "the finished game's piles";
    AppDriver::Press(app, *AppDriver::LiveButton(app, &UiEndGamePanel::PlayAgain));
    double waited = 0.05;  // the press
    while (faceUp() > 0 && waited < 2) {
        app.Step(1.0 / 30);
        waited += 1.0 / 30;
    }
    EXPECT_LE(waited, 0.4) << faceUp() << " cards of the finished game still face up";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

INSTANTIATE_TEST_SUITE_P(Devices, AppRoundEndTest, ::testing::Values("phone", "tablet"));

}  // namespace
