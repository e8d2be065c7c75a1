#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "RenderedTableFixture.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/Animation/GameAnim.h"
#include "game/View/HandView.h"
#include "screens/rewards/UiUndoButton.h"

namespace {

using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;

class RenderedTableTest : public RenderedTableFixture {
protected:
    float Y(Card card) { return Engine::Transform::Of(ViewOf(card).Owner()).Position().y; }

    struct Pose {
        Engine::Vector3 Position;
        bool Hidden = true;
    };
    // Where each card view rests, keyed by card.
    std::map<int, Pose> Poses() {
        std::map<int, Pose> poses;
        for (Hearts::CardView* view : Hearts::CardViewRegistry::Instance()->GetAll())
            poses[view->Data.Position()] = {Engine::Transform::Of(view->Owner()).Position(), view->IsHidden};
        return poses;
    }
    // Nothing queued and no card in flight.
    bool AtRest() { return !Busy() && Hearts::TableTweens::Get()->Count() == 0; }
    // Lets the hands' layouts bring every card to its slot.
    void Settle() {
        for (int i = 0; i < 120; ++i) Frame(FrameTime);
    }
};

TEST_F(RenderedTableTest, APersonPlaysACompleteGameByPressingTheCardsOnScreen) {
    OpenScene();
    // The pass: three cards chosen by taps stand out of the hand.
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && South().PassCards().Count() == 3 && AtRest(); }));
    const Card chosen = South().PassCards()[0];
    Card kept = South().Hand()[0];
    for (Card card : South().Hand())
        if (!South().PassCards().HasCard(card)) kept = card;
    EXPECT_GT(Y(chosen), Y(kept) + 0.25f);
    EXPECT_FALSE(ViewOf(chosen).IsHidden);
    EXPECT_TRUE(ViewOf(Game().Players()[1].Hand()[0]).IsHidden);
    Shot("1-pass");

    // Mid-trick: the played cards lie face up on the table, the human's unplayable cards are grayed.
    ASSERT_TRUE(PlayUntil([&] {
        return !Game().PassStep() && Game().CurrentPlayerSeat() == PlayerSeatType::South &&
               Game().GetTable().CurrentTrick().Count() >= 2 && !Game().IsPlayedTurn(South()) && AtRest() &&
               !Game().GetTable().IsFirstTrick();
    }));
    for (const auto& [seat, card] : Game().GetTable().CurrentTrick().PlayedCards()) {
        EXPECT_FALSE(ViewOf(card).IsHidden);
        EXPECT_LT(std::abs(Y(card) - Hearts::TableLook::TableCentreY), 1.5f);
    }
    int grayed = 0, selectable = 0;
    for (Card card : South().Hand()) {
        grayed += ViewOf(card).IsGrayed;
        selectable += ViewOf(card).IsSelectable();
        EXPECT_EQ(ViewOf(card).IsSelectable(), Game().IsPlayable(South(), card));
    }
    EXPECT_GT(selectable, 0);
    EXPECT_EQ(grayed + selectable, South().Hand().Count());
    Shot("2-mid-trick");

    // Round end: each seat's point cards are shown face up on screen; the rest lie in the piles off it.
    ASSERT_TRUE(PlayUntil([&] { return Game().RoundFinished() && AtRest(); }));
    int shown = 0;
    const float halfWidth = Hearts::TableLook::CameraSize * 1080 / 1920;
    for (const HeartsLogic::Player& player : Game().Players())
        for (Card card : player.CollectedCards()) {
            const auto at = Engine::Transform::Of(ViewOf(card).Owner()).Position();
            const bool onScreen =
                std::abs(at.x) < halfWidth && std::abs(at.y) < Hearts::TableLook::CameraSize;
            EXPECT_EQ(onScreen, card.IsPointCard()) << card.ToString();
            if (card.IsPointCard()) {
                EXPECT_FALSE(ViewOf(card).IsHidden) << card.ToString();
            }
            shown += card.IsPointCard();
        }
    EXPECT_GT(shown, 0);
    Shot("3-round-end");

    ASSERT_TRUE(PlayUntil([&] { return Game().GameFinished() && AtRest(); }));
    EXPECT_GE(Game().FinishedRoundScores().size(), 1u);
    Shot("4-game-end");
}

TEST_F(RenderedTableTest, ADroppedCardIsPlayedEvenWhenAnotherWasSelected) {
    OpenScene(/*confirm=*/true);
    ASSERT_TRUE(PlayUntil([&] {
        return !Game().PassStep() && Game().CurrentPlayerSeat() == PlayerSeatType::South &&
               !Game().IsPlayedTurn(South()) && Game().GetPlayableCards(South()).Count() >= 2 && AtRest();
    }));
    const HeartsLogic::Deck playable = Game().GetPlayableCards(South());
    const Card selected = playable[0], dropped = playable[1];
    Tap(PixelOf(selected));
    ASSERT_EQ(South().PlayCard(), selected);
    Drag(PixelOf(dropped), TablePixel());
    EXPECT_EQ(Game().GetTable().CurrentTrick().GetCard(PlayerSeatType::South), dropped);
    EXPECT_TRUE(South().HasCard(selected));
}

TEST_F(RenderedTableTest, AnUnplayableCardDroppedOnTheTableIsNotPlayedAndGoesBack) {
    OpenScene(/*confirm=*/true);
    ASSERT_TRUE(PlayUntil([&] {
        return !Game().PassStep() && Game().CurrentPlayerSeat() == PlayerSeatType::South &&
               !Game().IsPlayedTurn(South()) && AtRest() &&
               Game().GetPlayableCards(South()).Count() < South().Hand().Count();
    }));
    Card selected = Game().GetPlayableCards(South())[0], other = selected;
    for (Card card : South().Hand())
        if (!Game().IsPlayable(South(), card)) other = card;
    Tap(PixelOf(selected));
    // Grayed cards take no presses, so the drag starts on the table: nothing is played.
    Drag(PixelOf(other), TablePixel());
    EXPECT_FALSE(Game().IsPlayedTurn(South()));
    EXPECT_EQ(South().PlayCard(), selected);
}

// A grayed card lies over the playable card to its left; pressing the grayed card must not reach the one
// under it, neither by a tap nor by a drag onto the table.
TEST_F(RenderedTableTest, PressingAGrayedCardDoesNotChooseThePlayableCardUnderIt) {
    OpenScene(/*confirm=*/true);
    auto grayedOverPlayable = [&]() -> std::optional<Card> {
        const HeartsLogic::Deck& hand = South().Hand();
        for (int i = 1; i < hand.Count(); ++i)
            if (!Game().IsPlayable(South(), hand[i]) && Game().IsPlayable(South(), hand[i - 1]))
                return hand[i];
        return std::nullopt;
    };
    ASSERT_TRUE(PlayUntil([&] {
        return !Game().PassStep() && Game().CurrentPlayerSeat() == PlayerSeatType::South &&
               !Game().IsPlayedTurn(South()) && !South().PlayCard() && AtRest() && grayedOverPlayable();
    }));
    // Let the hand settle into its new slots (the layout glides for a few seconds after a turn starts).
    for (int i = 0; i < 300; ++i) Frame(FrameTime);
    const Card grayed = *grayedOverPlayable();
    Tap(PixelOf(grayed));
    EXPECT_FALSE(South().PlayCard());
    Drag(PixelOf(grayed), TablePixel());
    EXPECT_FALSE(Game().IsPlayedTurn(South()));
    EXPECT_FALSE(South().PlayCard());
}

TEST_F(RenderedTableTest, ANewMotionEndsTheRunningOneSoALateEndCannotSnapTheCardBack) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && AtRest(); }));
    // A card of South's hand is sent into West's hand, then claimed by another flight before it lands.
    Hearts::CardView& view = ViewOf(South().Hand()[0]);
    Hearts::HandView& west = *scene.Hands[1];
    Hearts::CardAnimHelper::MoveToHand({&view}, west, 1.0f, true);
    Frame(0.2);
    Hearts::CardAnimHelper::MoveCard(view, {3, 3, -1}, 0.5f, Engine::Ease::Linear);
    for (int i = 0; i < 30; ++i) Frame(0.1);
    const auto at = Engine::Transform::Of(view.Owner()).Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 3);
    EXPECT_NE(view.Owner().Parent(), &west.Layout->Owner());
}

TEST_F(RenderedTableTest, AResumedGameRebuildsTheTableExactly) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] {
        return !Game().PassStep() && Game().GetTable().Tricks().size() >= 3 &&
               Game().CurrentPlayerSeat() == PlayerSeatType::South && AtRest();
    }));
    Settle();
    const auto before = Poses();
    World().PostAppEvent(Engine::AppEvent::Minimized);
    Frame(FrameTime);

    EndWorld();
    StoreFixture::Restart();
    StartWorld();
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return AtRest(); }, 2000));
    Settle();
    const auto after = Poses();
    // The trick lies on its spots, every collected card in its seat's pile.
    for (const auto& [seat, card] : Game().GetTable().CurrentTrick().PlayedCards())
        EXPECT_EQ(Engine::Transform::Of(ViewOf(card).Owner()).Parent(),
                  scene.Hands[static_cast<int>(seat)]->TableAnchor.Get());
    for (const HeartsLogic::Player& player : Game().Players())
        for (Card card : player.CollectedCards())
            EXPECT_EQ(Engine::Transform::Of(ViewOf(card).Owner()).Parent(),
                      scene.Hands[static_cast<int>(player.SeatType())]->CollectionAnchor.Get());
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [card, pose] : before) {
        const Pose& again = after.at(card);
        EXPECT_NEAR(again.Position.x, pose.Position.x, 1e-3f) << card;
        EXPECT_NEAR(again.Position.y, pose.Position.y, 1e-3f) << card;
        EXPECT_EQ(again.Hidden, pose.Hidden) << card;
    }
}

}  // namespace

namespace {

class UndoThroughTheTable : public RenderedTableTest {
protected:
    Engine::Ui::Button& UndoPress() { return *parts.Rewards.Undo->button.Get(); }
    // The button follows the controller at its next update.
    bool UndoShown() { return Controller().IsUndoAvailable(); }
};

TEST_F(UndoThroughTheTable, TheUndoButtonTakesTheHumansTrickBackAndTheCardsReturnToTheHand) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] {
        return !Game().PassStep() && Game().GetTable().Tricks().size() >= 2 &&
               Game().CurrentPlayerSeat() == PlayerSeatType::South && AtRest() && UndoShown();
    }));
    const int held = South().Hand().Count();
    // The button takes presses from the frame after the queue has emptied.
    Frame(FrameTime);
    ASSERT_TRUE(UndoPress().Owner().ActiveSelf());
    Press(UndoPress());
    ASSERT_TRUE(PlayUntil([&] { return AtRest(); }, 2000));
    EXPECT_GT(South().Hand().Count(), held);
    // Every card shows where the game now has it: the hand's cards face up in the hand again.
    for (Card card : South().Hand()) {
        EXPECT_FALSE(ViewOf(card).IsHidden);
        EXPECT_LT(Y(card), -2.5f) << card.ToString();
    }
}

// An undo on the human's turn takes back the last trick, which another seat led: the computer seats play
// it again before the human, and meanwhile no card of the human's hand may look playable.
TEST_F(UndoThroughTheTable, WhileTheComputerSeatsReplayTheHumansHandIsGrayed) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] {
        return !Game().PassStep() && Game().GetTable().Tricks().size() >= 2 &&
               Game().GetTable().Tricks().back().LeadingSeat() != PlayerSeatType::South &&
               Game().CurrentPlayerSeat() == PlayerSeatType::South && !Game().IsPlayedTurn(South()) &&
               AtRest() && UndoShown();
    }));
    Frame(FrameTime);
    ASSERT_TRUE(UndoPress().Owner().ActiveSelf());
    Press(UndoPress());
    ASSERT_NE(Game().CurrentPlayerSeat(), PlayerSeatType::South);
    const Engine::GameObject* hand = &scene.Hands[0]->Layout->Owner();
    int checked = 0;
    std::set<int> grayBefore;  // the tint follows the flag a frame later
    for (int i = 0; i < 2000 && !(Game().CurrentPlayerSeat() == PlayerSeatType::South && AtRest()); ++i) {
        Frame(FrameTime);
        std::set<int> gray;
        if (Game().CurrentPlayerSeat() == PlayerSeatType::South) continue;
        for (Card card : South().Hand()) {
            const Hearts::CardView& view = ViewOf(card);
            if (view.Owner().Parent() != hand) continue;  // still on its way back
            EXPECT_TRUE(view.IsGrayed) << card.ToString() << " at frame " << i;
            if (grayBefore.count(card.Position())) {
                EXPECT_EQ(view.Renderer->GetColor(), Hearts::TableLook::GrayedColor) << card.ToString();
            }
            if (view.IsGrayed) gray.insert(card.Position());
            ++checked;
        }
        grayBefore = gray;
    }
    EXPECT_GT(checked, 0);
    // The human's turn again: exactly the unplayable cards are gray.
    ASSERT_EQ(Game().CurrentPlayerSeat(), PlayerSeatType::South);
    ASSERT_TRUE(AtRest());
    Frame(FrameTime);
    for (Card card : South().Hand()) {
        EXPECT_EQ(ViewOf(card).IsGrayed, !Game().IsPlayable(South(), card)) << card.ToString();
        EXPECT_EQ(ViewOf(card).Renderer->GetColor() == Hearts::TableLook::GrayedColor,
                  !Game().IsPlayable(South(), card))
            << card.ToString();
    }
}

}  // namespace

namespace {

class SlowTable : public RenderedTableTest {};

// The deal takes its slow times when the player chose slow card animations.
TEST_F(SlowTable, TheSlowOptionMakesTheDealTakeLonger) {
    auto framesToDeal = [this](bool slow) {
        OpenScene();
        Hearts::GameData::Instance()->State->SlowCardAnimation = slow;
        Controller().StartGameImmediately();
        int frames = 0;
        while (!(Game().PassStep() && AtRest()) && frames < 5000) {
            Frame(FrameTime);
            ++frames;
        }
        EndWorld();
        StartWorld();
        return frames;
    };
    const int normal = framesToDeal(false);
    const int slow = framesToDeal(true);
    EXPECT_GT(slow, normal * 3 / 2);
    Hearts::GameAnim::IsSlowMode = false;
}

}  // namespace

namespace {

class LandscapeTable : public RenderedTableTest {};

// A tablet held sideways: the hands keep to their edges, every card of them partly on screen, and the
// human's cards leave the table spots free.
TEST_F(LandscapeTable, TheHandsKeepToTheEdgesOfAWideScreen) {
    device = Platform::DeviceProfile::Load(std::string(HEARTS_ASSETS_DIR) + "/devices", "tablet");
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && AtRest(); }));
    Settle();
    const auto* camera = Engine::Camera::Main(World());
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = halfHeight * 2560 / 1600;
    for (const HeartsLogic::Player& player : Game().Players())
        for (Card card : player.Hand()) {
            const auto at = Engine::Transform::Of(ViewOf(card).Owner()).Position();
            EXPECT_LT(std::abs(at.x), halfWidth) << card.ToString();
            EXPECT_LT(std::abs(at.y), halfHeight) << card.ToString();
        }
    const float southTop = Y(South().Hand()[0]) +
                           ViewOf(South().Hand()[0]).front->WorldHeight() *
                               Engine::Transform::Of(ViewOf(South().Hand()[0]).Owner()).LocalScale().y / 2;
    EXPECT_LT(southTop, scene.Hands[0]->TableAnchor->Position().y);
    Shot("5-landscape-pass");
}

}  // namespace
