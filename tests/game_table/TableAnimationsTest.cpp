/*
 * Plays the game on the rendered table and stops at chosen moments of the shuffle, the pass, the
 * human's turn and the round end to check what the cards show. Tests wait with PlayUntil for a
 * state of the game or of an animation, run on for part of that animation's time, and then read
 * the card views. Some also call the animation helpers, the view's handlers or the layout windows
 * directly. The flip switch, the footer height and the pause of the task queue are reached through
 * static calls, so a test that changes one puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "RenderedTableFixture.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/Animation/CardAnimPass.h"
#include "game/Animation/CardAnimShuffle.h"
#include "game/Animation/CardAnimStartTurn.h"
#include "game/Animation/CardAnimUpdateSelectedCards.h"
#include "game/session/DebugFlipCards.h"
#include "game/View/GameView.h"
#include "game/View/HandView.h"
#include "game/View/TableView.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/Widgets/UiActivityIndicator.h"

namespace {

using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;

class TableAnimationsTest : public RenderedTableFixture {
protected:
    bool AtRest() { return !Busy() && Hearts::TableTweens::Get()->Count() == 0; }
    Hearts::HandView& Hand(PlayerSeatType seat) { return *scene.Hands[static_cast<int>(seat)]; }
    Hearts::GameView& View() { return *scene.View; }
    // Counts by asking the queue to remove tasks with a test that always answers false, so each
    // task offered is looked at and none is taken out.
    int WaitingSelections() {
        int count = 0;
        Hearts::GameTasks::Instance()->RemoveFurther([&count](const Hearts::IGameTask& task) {
            count += dynamic_cast<const Hearts::CardAnimUpdateSelectedCards*>(&task) != nullptr;
            return false;
        });
        return count;
    }
    // Steps whole frames, so a time that is no multiple of FrameTime runs on to the next frame.
    // The 1e-9 keeps rounding in the sum from adding one frame more.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FrameTime) Frame(FrameTime);
    }
    bool HumansTurn() {
        return !Game().PassStep() && Game().CurrentPlayerSeat() == PlayerSeatType::South &&
               !Game().IsPlayedTurn(South());
    }
};

TEST_F(TableAnimationsTest, TheShuffleGathersAllCardsFaceDownThenDealsThirteenToEachHand) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return !View().Shuffle->IsDone(); }, 100));
    // In the middle of the rest the whole deck lies stacked at the shuffle point.
    Run(Hearts::TableLook::GatherTime + Hearts::TableLook::DeckRestTime / 2);
    const Engine::Vector3 deck = Hearts::TableLook::ShufflePosition;
    // Cards are stacked in registry order: the first lies exactly on the shuffle point, the third
    // two steps away from it. The expected positions thus depend on the order GetAll returns.
    float i = 0;
    for (Hearts::CardView* view : Hearts::CardViewRegistry::Instance()->GetAll()) {
        const auto at = Engine::Transform::Of(view->Owner()).Position();
        const auto want = deck + Hearts::TableLook::StepInDeck * i++;
        EXPECT_NEAR(at.x, want.x, 1e-4f) << view->Data.ToString();
        EXPECT_NEAR(at.y, want.y, 1e-4f) << view->Data.ToString();
        EXPECT_NEAR(at.z, want.z, 1e-4f) << view->Data.ToString();
        EXPECT_TRUE(view->IsHidden);
        EXPECT_FALSE(view->IsSelectable());
    }

    ASSERT_TRUE(PlayUntil([&] { return View().Shuffle->IsDone(); }, 200));
    for (PlayerSeatType seat :
         {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East}) {
        Hearts::HandView& hand = Hand(seat);
        ASSERT_EQ(hand.Layout->Owner().Children().size(), 13u);
        for (Hearts::CardView* view : hand.GetHandCards()) {
            EXPECT_EQ(view->Owner().Parent(), &hand.Layout->Owner());
            EXPECT_EQ(view->IsHidden, seat != PlayerSeatType::South);
            // In the pass step the human's cards take taps as soon as the deal is over.
            EXPECT_EQ(view->IsSelectable(), seat == PlayerSeatType::South);
        }
    }
}

TEST_F(TableAnimationsTest, WithTheFlipSwitchOnTheComputerHandsAreDealtShowingTheirFaces) {
    Hearts::DebugFlipCards::SetFlipped(true);
    // The destructor turns the switch off on every way out, also when a failed ASSERT returns
    // early; otherwise later tests would be dealt open hands.
    struct Unflip {
        ~Unflip() { Hearts::DebugFlipCards::SetFlipped(false); }
    } unflip;
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && View().Shuffle->IsDone() && AtRest(); }));
    for (Hearts::CardView* view : Hand(PlayerSeatType::North).GetHandCards()) {
        // The flip changes only the picture: the view still counts as hidden, though its renderer
        // shows the front sprite.
        EXPECT_TRUE(view->IsHidden);
        EXPECT_EQ(view->Renderer->GetSprite()->Name(), view->front->Name()) << view->Data.ToString();
    }
}

TEST_F(TableAnimationsTest, TheHumansReceivedCardsComeInLiftedAndSinkAfterTheirPause) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return !View().Pass->IsDone(); }));
    ASSERT_TRUE(View().Pass->Transations.has_value());
    // A copy, because the pass drops its exchange when it ends, and the cards in it are checked
    // after that.
    const auto exchange = *View().Pass->Transations;
    // Four seats pass three cards each, which makes 12.
    ASSERT_EQ(exchange.size(), 12u);
    for (const HeartsLogic::PassCardInfo& info : exchange) {
        const float lift = ViewOf(info.Card).LayoutElement->Offset.y;
        EXPECT_FLOAT_EQ(lift, info.To == PlayerSeatType::South ? Hearts::TableLook::PassLift : 0)
            << info.Card.ToString();
        EXPECT_FALSE(ViewOf(info.Card).IsSelectable());
    }
    // Only half of the pause has gone by at this point, so the received cards must not have begun
    // to sink.
    Run(Hearts::TableLook::PassTime + Hearts::TableLook::PassLiftedTime / 2);
    for (const HeartsLogic::PassCardInfo& info : exchange) {
        if (info.To == PlayerSeatType::South) {
            EXPECT_FLOAT_EQ(ViewOf(info.Card).LayoutElement->Offset.y, Hearts::TableLook::PassLift);
        }
    }

    ASSERT_TRUE(PlayUntil([&] { return View().Pass->IsDone(); }, 200));
    for (const HeartsLogic::PassCardInfo& info : exchange)
        EXPECT_FLOAT_EQ(ViewOf(info.Card).LayoutElement->Offset.y, 0);
    EXPECT_FALSE(View().Pass->Transations.has_value());
}

TEST_F(TableAnimationsTest, APassWithoutItsExchangeRefusesToStart) {
    OpenScene();
    View().Pass->Transations.reset();
    try {
        View().Pass->StartTask();
        FAIL() << "started without an exchange";
    } catch (const std::runtime_error& error) {
        // The message is compared letter for letter, so a change of its wording needs the same
        // change here.
        EXPECT_STREQ(error.what(), "CardAnimPass: Speciify transaction before starting animation!");
    }
}

TEST_F(TableAnimationsTest, OnTheHumansTurnUnplayableCardsAreGrayedUntappableAndPackedCloser) {
    OpenScene(/*confirm=*/true);
    // Waits for a hand with at least one unplayable card, since a turn on which every card may be
    // played would show no graying.
    ASSERT_TRUE(PlayUntil([&] {
        return HumansTurn() && AtRest() && Game().GetPlayableCards(South()).Count() < South().Hand().Count();
    }));
    std::vector<Card> grayed;
    for (Card card : South().Hand()) {
        const bool playable = Game().IsPlayable(South(), card);
        Hearts::CardView& view = ViewOf(card);
        EXPECT_EQ(view.IsSelectable(), playable) << card.ToString();
        EXPECT_EQ(view.IsGrayed, !playable) << card.ToString();
        // The weight sets a card's share of the room in the layout: a grayed card counts for 0.7
        // of a playable one.
        EXPECT_FLOAT_EQ(view.LayoutElement->SizeWeight, playable ? 1.0f : 0.7f) << card.ToString();
        if (!playable) grayed.push_back(card);
    }
    // A tap on a grayed card where no playable card lies beneath does nothing; the placeholder waits for
    // a choice.
    for (Card card : grayed) {
        Hearts::CardView& view = ViewOf(card);
        const float x = Engine::Transform::Of(view.Owner()).Position().x;
        // A playable card whose centre is less than one card width away sideways may lie under the
        // tapped point, so such a grayed card is skipped. The width is the sprite's own, without
        // the view's scale. The first card clear of all playable ones is tapped and ends the loop.
        bool covers = false;
        for (Card other : Game().GetPlayableCards(South()))
            covers |= std::abs(Engine::Transform::Of(ViewOf(other).Owner()).Position().x - x) <
                      view.front->WorldWidth();
        if (covers) continue;
        Tap(PixelOf(card));
        EXPECT_FALSE(South().PlayCard().has_value()) << card.ToString();
        break;
    }
    EXPECT_FALSE(scene.Table->CardPlaceholder->ActiveSelf());
    const Card playable = Game().GetPlayableCards(South())[0];
    Tap(PixelOf(playable));
    ASSERT_EQ(South().PlayCard(), playable);
    EXPECT_TRUE(scene.Table->CardPlaceholder->ActiveSelf());

    // Another seat's turn: full slots again, nothing takes taps, and nothing looks playable.
    ASSERT_TRUE(
        PlayUntil([&] { return !Game().PassStep() && Game().CurrentPlayerSeat() != PlayerSeatType::South; }));
    // The turn animation is started directly and not through the queue. It must finish inside the
    // call, as no frame runs before the checks.
    View().StartPlayerTurn->StartTask();
    EXPECT_TRUE(View().StartPlayerTurn->IsDone());
    EXPECT_FALSE(scene.Table->CardPlaceholder->ActiveSelf());
    for (Card card : South().Hand()) {
        EXPECT_FALSE(ViewOf(card).IsSelectable());
        EXPECT_FLOAT_EQ(ViewOf(card).LayoutElement->SizeWeight, 1);
        EXPECT_TRUE(ViewOf(card).IsGrayed) << card.ToString();
    }
}

TEST_F(TableAnimationsTest, WaitingSelectionLiftsAreDroppedByAPlayAndComputerSelectionsQueueNone) {
    OpenScene(/*confirm=*/true);
    ASSERT_TRUE(PlayUntil([&] { return HumansTurn() && AtRest(); }));
    // While the queue is paused, the selection animations stay in it and can be counted.
    Hearts::GameTasks::Instance()->Pause();
    const Card card = Game().GetPlayableCards(South())[0];
    Tap(PixelOf(card));
    // The second tap on the same card takes the choice back. Choosing and taking back each queue
    // one animation, hence the two expected below.
    Tap(PixelOf(card));
    EXPECT_FALSE(South().PlayCard().has_value());
    EXPECT_EQ(WaitingSelections(), 2);
    View().OnChangePlayCards(Game().Players()[1]);
    EXPECT_EQ(WaitingSelections(), 2);
    // Only the view's handler is called here; it must clear both waiting lifts from the queue.
    View().OnPlayTurn(South());
    EXPECT_EQ(WaitingSelections(), 0);
    Hearts::GameTasks::Instance()->Resume();
}

TEST_F(TableAnimationsTest, ASelectedCardIsLiftedAndSinksWhenAnotherIsChosen) {
    OpenScene(/*confirm=*/true);
    ASSERT_TRUE(
        PlayUntil([&] { return HumansTurn() && AtRest() && Game().GetPlayableCards(South()).Count() >= 2; }));
    const Card first = Game().GetPlayableCards(South())[0], second = Game().GetPlayableCards(South())[1];
    Tap(PixelOf(first));
    ASSERT_TRUE(PlayUntil([&] { return AtRest(); }, 200));
    EXPECT_FLOAT_EQ(ViewOf(first).LayoutElement->Offset.y, Hearts::TableLook::SelectLift);
    Tap(PixelOf(second));
    ASSERT_TRUE(PlayUntil([&] { return AtRest(); }, 200));
    EXPECT_FLOAT_EQ(ViewOf(first).LayoutElement->Offset.y, 0);
    EXPECT_FLOAT_EQ(ViewOf(second).LayoutElement->Offset.y, Hearts::TableLook::SelectLift);
}

TEST_F(TableAnimationsTest, MoveToHandGivesTheListTheHandsDepthOrderAndItsChildOrder) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && AtRest(); }));
    Hearts::HandView& west = Hand(PlayerSeatType::West);
    std::vector<Hearts::CardView*> cards = west.GetHandCards();
    // Reversing gives an order the hand does not have yet, so a call that kept the old order would
    // fail.
    std::reverse(cards.begin(), cards.end());
    Hearts::CardAnimHelper::MoveToHand(cards, west, 0.4f, true);
    // Depth is checked before any frame runs, so the call itself must set it. Each card lies 0.1
    // lower in z than the one before: the third is at z - 0.2.
    const float z = Engine::Transform::Of(west.Sorting->Owner()).Position().z;
    for (size_t i = 0; i < cards.size(); ++i)
        EXPECT_NEAR(Engine::Transform::Of(cards[i]->Owner()).Position().z, z - 0.1f * static_cast<float>(i),
                    1e-4f);
    // Outlasts the 0.4 s flight, so the child order is read after the cards have landed.
    Run(0.5);
    const auto& children = west.Layout->Owner().Children();
    ASSERT_EQ(children.size(), cards.size());
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(children[i], &cards[i]->Owner());
    // An empty list arranges nothing that could go wrong later.
    Hearts::CardAnimHelper::MoveToHand({}, west, 0.4f, true);
    Run(0.5);
    EXPECT_EQ(west.Layout->Owner().Children().size(), cards.size());
}

TEST_F(TableAnimationsTest, LayoutWindowsReachTheGivenSeatForItsTime) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && AtRest(); }));
    // Windows opened earlier in the game must have closed first; the longest one tested below
    // lasts 3 s.
    Run(3.5);
    auto allowed = [&](PlayerSeatType seat) { return Hand(seat).Layout->IsLayoutUpdateAllowed(); };
    for (auto seat :
         {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East})
        ASSERT_FALSE(allowed(seat));
    struct Case {
        std::optional<PlayerSeatType> Seat;
        double Open;
    };
    for (const Case& c :
         {Case{PlayerSeatType::West, 2}, Case{PlayerSeatType::South, 3}, Case{std::nullopt, 3}}) {
        // Each hand gets the same call and decides by its own seat whether to open; a call without
        // a seat opens them all.
        for (Hearts::HandView* hand : scene.Hands) hand->AllowHandCardAnimations(c.Seat);
        // Looks 0.1 s before the end of the window and again 0.1 s after it: West's must be open
        // at 1.9 s and shut at 2.1 s.
        Run(c.Open - 0.1);
        for (auto seat :
             {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East})
            EXPECT_EQ(allowed(seat), !c.Seat || *c.Seat == seat)
                << static_cast<int>(seat) << " after " << c.Open;
        Run(0.2);
        for (auto seat :
             {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East})
            EXPECT_FALSE(allowed(seat));
    }
}

TEST_F(TableAnimationsTest, AShownFooterBannerRaisesTheHumansHandAndLeavesTheSideSpots) {
    OpenScene();
    Frame(FrameTime);
    const int height = UiToolkit::BannerHeightProvider::FooterHeight();
    const float south = Hand(PlayerSeatType::South).AdjusterModeData()->Offset;
    const float west = Hand(PlayerSeatType::West).TableAnchor->Position().x;
    const float east = Hand(PlayerSeatType::East).TableAnchor->Position().x;
    // The added 192 pixels are a tenth of the screen's height, here one world unit. No frame runs
    // before the checks, so the new height must reach the hand within this call.
    UiToolkit::BannerHeightProvider::SetFooterHeight(height + 192);
    EXPECT_NEAR(Hand(PlayerSeatType::South).AdjusterModeData()->Offset - south, 1.0f,
                1e-4f);  // 192 of 1920 px
    EXPECT_NEAR(Hand(PlayerSeatType::South).Layout->Offset - south, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Hand(PlayerSeatType::West).TableAnchor->Position().x, west);
    EXPECT_FLOAT_EQ(Hand(PlayerSeatType::East).TableAnchor->Position().x, east);
    EXPECT_FLOAT_EQ(west, -east);
    UiToolkit::BannerHeightProvider::SetFooterHeight(height);
}

}  // namespace

namespace {

class BusyMarkerTest : public TableAnimationsTest {};

TEST_F(BusyMarkerTest, TheBusyMarkerShowsWhileTheRoundEndDisplayRuns) {
    OpenScene();
    const Engine::Ui::Image& marker = *View().ActivityIndicator->Image.Get();
    EXPECT_FALSE(marker.Enabled());
    // Stops while the display is still running; waiting for the table to rest would miss the
    // marker, which goes off again at the end.
    ASSERT_TRUE(PlayUntil([&] { return Game().RoundFinished() && !View().EndRound->IsDone(); }));
    EXPECT_TRUE(marker.Enabled());
    EXPECT_EQ(marker.GetColor(), (Engine::Ui::Color{1, 1, 1, 1}));
    ASSERT_TRUE(PlayUntil([&] { return View().EndRound->IsDone() && AtRest(); }));
    EXPECT_FALSE(marker.Enabled());
}

}  // namespace
