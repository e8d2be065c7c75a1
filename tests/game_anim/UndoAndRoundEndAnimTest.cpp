#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "TrickAnimFixture.h"
#include "engine/World/Transform.h"
#include "game/Animation/CardAnimCollectCards.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/Animation/CardAnimRejectTrick.h"
#include "rules/GameLogicHelper.h"
#include "ui_toolkit/SpriteLayout/SpriteAxisLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace {

using Hearts::CardAnimRejectTrick;
using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;
constexpr PlayerSeatType S = PlayerSeatType::South, W = PlayerSeatType::West, N = PlayerSeatType::North,
                         E = PlayerSeatType::East;

TEST(RejectTrickOrder, TheLastPlayerComesFirst) {
    struct Case {
        PlayerSeatType leader;
        int cards;
        std::vector<PlayerSeatType> order;
    };
    for (const Case& c : {Case{W, 4, {S, E, N, W}}, Case{N, 3, {S, E, N}}, Case{E, 2, {S, E}},
                          Case{S, 1, {S}}, Case{S, 0, {}}}) {
        SCOPED_TRACE(std::string(ToString(c.leader)) + " " + std::to_string(c.cards));
        HeartsLogic::SeatMap<Card> played;
        PlayerSeatType seat = c.leader;
        for (int i = 0; i < c.cards; ++i, seat = HeartsLogic::GameLogicHelper::GetLeftSeat(seat))
            played.Set(seat,
                       Card(HeartsLogic::CardSuitType::Clubs, static_cast<HeartsLogic::CardRankType>(i)));
        EXPECT_EQ(CardAnimRejectTrick::GetReversedOrder(c.leader, played), c.order);
    }
}

class UndoAndRoundEndAnimTest : public TrickAnimFixture {
protected:
    CardAnimRejectTrick& Reject() { return *scene.View->RejectTrick; }
    Hearts::CardAnimEndRound& EndRound() { return *scene.View->EndRound; }

    // A taken-back trick of one plain card per seat from `leader` on, each hand state the seat's hand.
    HeartsLogic::RejectTrickInfo TakenBack(PlayerSeatType leader, int cards) {
        HeartsLogic::RejectTrickInfo info;
        info.Trick.SetLeadingSeat(leader);
        PlayerSeatType seat = leader;
        for (int i = 0; i < cards; ++i, seat = HeartsLogic::GameLogicHelper::GetLeftSeat(seat)) {
            info.Trick.PlayCard(seat, PlainCard(seat));
            info.HandStates.Set(seat, PlayerAt(seat).Hand());
        }
        return info;
    }
    // Lays the trick's cards where they lie before the undo: on the table, or in the winner's pile.
    void Lay(const HeartsLogic::RejectTrickInfo& info, bool inPile) {
        for (const auto& [seat, card] : info.Trick.PlayedCards()) {
            auto* at = inPile ? Hand(N).CollectionAnchor.Get() : Hand(seat).TableAnchor.Get();
            TransformOf(card).SetParent(at, false);
            TransformOf(card).SetLocalPosition({0, 0, 0});
        }
    }
    bool InHand(PlayerSeatType seat, Card card) {
        auto* layout = Hand(seat).Layout.Get();
        return TransformOf(card).Parent() == &Engine::Transform::Of(layout->Owner());
    }
    // When each seat's taken-back card reached its hand, from the start of the run.
    std::map<PlayerSeatType, double> ArrivalTimes(const std::vector<HeartsLogic::RejectTrickInfo>& tricks) {
        std::map<PlayerSeatType, double> arrived;
        Reject().RejectedTricks = tricks;
        Reject().StartTask();
        double t = 0;
        while (!Reject().IsDone() && t < 20) {
            Frame(Step);
            t += Step;
            for (const auto& info : tricks)
                for (const auto& [seat, card] : info.Trick.PlayedCards())
                    if (!arrived.contains(seat) && InHand(seat, card)) arrived[seat] = t;
        }
        return arrived;
    }
};

// The human had played: only the current trick comes back, after one pause, last player first.
TEST_F(UndoAndRoundEndAnimTest, AnUndoOfTheCurrentTrickSendsTheCardsHomeLastPlayerFirst) {
    const auto info = TakenBack(E, 2);  // East led, South followed
    Lay(info, /*inPile=*/false);
    const Engine::Vector3 before = TransformOf(info.Trick.GetCard(E).value()).Position();
    Reject().RejectedTricks = std::vector{info};
    Reject().StartTask();
    Run(Reject().CurrentDelayOnTable() * 0.9);
    const Engine::Vector3 during = TransformOf(info.Trick.GetCard(E).value()).Position();
    EXPECT_NEAR(during.x, before.x, 1e-4) << "the cards rest on the table through the pause";
    EXPECT_NEAR(during.y, before.y, 1e-4);
    for (int i = 0; i < 1000 && !Reject().IsDone(); ++i) Frame(Step);
    ASSERT_TRUE(Reject().IsDone());

    Lay(info, /*inPile=*/false);
    const auto arrived = ArrivalTimes({info});
    ASSERT_EQ(arrived.size(), 2u);
    const double m = Reject().CurrentCardMotionTime(), d = Reject().CurrentDelayOnTable();
    EXPECT_NEAR(arrived.at(S), d + m, 4 * Step);
    EXPECT_NEAR(arrived.at(E), d + 2 * m, 4 * Step);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>(4, "CardMove"));  // two runs, one sound per seat
}

// Right after a collect: the empty current trick pauses once; the finished trick comes back from the
// pile to the table, rests, and goes home seat by seat from the last player to the leader.
TEST_F(UndoAndRoundEndAnimTest, AnUndoAfterACollectBringsTheTrickBackFromThePileFirst) {
    HeartsLogic::RejectTrickInfo current;
    current.Trick.SetLeadingSeat(N);
    const auto finished = TakenBack(W, 4);
    Lay(finished, /*inPile=*/true);
    const auto arrived = ArrivalTimes({current, finished});
    ASSERT_EQ(arrived.size(), 4u);
    const double m = Reject().CurrentCardMotionTime(), d = Reject().CurrentDelayOnTable();
    const double home = d + m + d;  // empty trick's pause, the return to the table, the rest there
    const std::vector<PlayerSeatType> order{S, E, N, W};
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_NEAR(arrived.at(order[i]), home + m * static_cast<double>(i + 1), 6 * Step)
            << ToString(order[i]);
    for (const auto& [seat, card] : finished.Trick.PlayedCards()) EXPECT_EQ(ViewOf(card).IsHidden, seat != S);
}

TEST_F(UndoAndRoundEndAnimTest, AShootTheMoonRoundShowsAllFourteenPointCardsAtOneSeat) {
    HeartsLogic::Deck points = HeartsLogic::GameLogicHelper::CreateDeck().GetPointCards();
    ASSERT_EQ(points.Count(), 14);
    PlayerAt(N).AddToCollection(points);
    // A non-point card in another pile stays there.
    const Card kept = PlainCard(W);
    PlayerAt(W).AddToCollection(HeartsLogic::Deck{kept});
    auto* westPile = Hand(W).CollectionAnchor.Get();
    TransformOf(kept).SetParent(westPile, false);

    EndRound().StartTask();
    const double length = RunUntil([&] { return EndRound().IsDone(); });
    EXPECT_NEAR(length, EndRound().CurrentMotionTime() + EndRound().CurrentShowTime(), 3 * Step);
    for (Card card : points) {
        SCOPED_TRACE(card.ToString());
        EXPECT_TRUE(InHand(N, card));
        EXPECT_FALSE(ViewOf(card).IsHidden);
        const auto offset = ViewOf(card).LayoutElement.Get()->Offset;
        EXPECT_FLOAT_EQ(offset.x, Hand(N).CollectionShowOffset.x);
        EXPECT_FLOAT_EQ(offset.y, Hand(N).CollectionShowOffset.y);
    }
    EXPECT_EQ(TransformOf(kept).Parent(), westPile);
    Shot("round-end-shoot-the-moon");
}

// The hand-operated switch ends the round on the spot: the hands go to their piles and the point cards
// are shown in the hands outside the table queue.
TEST_F(UndoAndRoundEndAnimTest, TheTestSwitchEndsTheRoundOnTheSpotAndShowsThePointCards) {
    std::map<PlayerSeatType, HeartsLogic::Deck> held;
    for (PlayerSeatType seat : {S, W, N, E}) held[seat] = PlayerAt(seat).Hand();
    EndRound().Test = true;
    Frame(Step);
    EXPECT_FALSE(EndRound().Test);
    EXPECT_FALSE(EndRound().IsDone());
    RunUntil([&] { return EndRound().IsDone(); });
    for (PlayerSeatType seat : {S, W, N, E}) {
        SCOPED_TRACE(ToString(seat));
        EXPECT_EQ(PlayerAt(seat).Hand().Count(), 0);
        EXPECT_EQ(PlayerAt(seat).CollectedCards().Count(), held[seat].Count());
        for (Card card : held[seat]) {
            EXPECT_EQ(InHand(seat, card), card.IsPointCard()) << card.ToString();
            if (card.IsPointCard()) {
                EXPECT_FALSE(ViewOf(card).IsHidden) << card.ToString();
            }
        }
    }
}

// A collect reports done while its last cards still wait or fly; the round end that follows takes them
// over, and none of them lands in the pile afterwards.
TEST_F(UndoAndRoundEndAnimTest, TheRoundEndTakesOverCardsTheCollectIsStillSweeping) {
    auto& collect = *scene.View->CollectCards;
    HeartsLogic::SeatMap<Card> trick;
    HeartsLogic::Deck hearts;
    for (PlayerSeatType seat : {W, N, E, S})
        for (Card card : PlayerAt(seat).Hand())
            if (card.Suit() == HeartsLogic::CardSuitType::Hearts) {
                trick.Set(seat, card);
                hearts.Add(card);
                break;
            }
    ASSERT_EQ(trick.Count(), 4);
    collect.DelayBetweenCards = 0.3f;
    collect.WhoCollected = &South();
    collect.CollectedCards = trick;
    collect.StartTask();
    RunUntil([&] { return collect.IsDone(); });
    South().AddToCollection(hearts);
    EndRound().StartTask();
    Run(3);
    for (Card card : hearts) EXPECT_TRUE(InHand(S, card)) << card.ToString();
}

}  // namespace
