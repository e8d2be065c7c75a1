#pragma once
// A table builder for the computer players' tests: hands, finished tricks (collected by their winners),
// the current trick, totals of finished rounds and the rules, on a game that was never dealt.

#include "RulesTestSupport.h"
#include "rules/GameLogicAccess.h"
#include "rules/bot/BotTypePlay.h"
#include "rules/bot/BotUtils.h"
#include "rules/bot/GameStateAnalysis.h"
#include "rules/bot/PlayerHandAnalysis.h"
#include "rules/bot/ShootTheMoonAnalysis.h"

namespace HeartsTest {

using namespace HeartsBot;

constexpr PlayerSeatType S = PlayerSeatType::South;
constexpr PlayerSeatType W = PlayerSeatType::West;
constexpr PlayerSeatType N = PlayerSeatType::North;
constexpr PlayerSeatType E = PlayerSeatType::East;

class BotTable {
public:
    GameLogic Game;

    BotTable() {
        GameLogicAccess::CreatePlayers(Game);
        GameLogicAccess::SetGoalScore(Game, 100);
        GameLogicAccess::SetShootTheMoon(Game, true);
        GameLogicAccess::SetJackOfDiamonds(Game, true);
    }

    Player& P(PlayerSeatType seat) { return *Game.GetPlayerBySeat(seat); }

    BotTable& Rules(bool moon, bool jack) {
        GameLogicAccess::SetShootTheMoon(Game, moon);
        GameLogicAccess::SetJackOfDiamonds(Game, jack);
        return *this;
    }
    BotTable& Goal(int goal) {
        GameLogicAccess::SetGoalScore(Game, goal);
        return *this;
    }
    // Set hands before tricks: a new hand empties the seat's collection.
    BotTable& Hand(PlayerSeatType seat, Deck hand) {
        P(seat).InitHand(std::move(hand));
        return *this;
    }
    // The cards no one holds or played go round the seats with empty hands, in deck order.
    BotTable& DealRest() {
        Deck taken;
        for (const Player& p : Game.Players()) taken.AddRange(p.Hand());
        for (const Trick& t : Game.GetTable().Tricks()) taken.AddRange(t.GetCards());
        taken.AddRange(Game.GetTable().CurrentTrick().GetCards());
        std::vector<Player*> empty;
        for (Player& p : Game.Players())
            if (p.Hand().Count() == 0) empty.push_back(&p);
        int next = 0;
        for (Card card : GameLogicHelper::CreateDeck())
            if (!taken.HasCard(card)) empty[next++ % empty.size()]->AddToHand(card);
        return *this;
    }
    // Finished tricks of four cards each, all led by the seat given; the winner collects.
    BotTable& Tricks(PlayerSeatType leader, const Deck& cards) {
        for (int i = 0; i < cards.Count(); i += NumSeats) {
            Trick trick;
            trick.SetLeadingSeat(leader);
            for (int k = 0; k < NumSeats; ++k) Put(trick, SeatAfter(leader, k), cards[i + k]);
            GameLogicAccess::TableOf(Game).Tricks().push_back(trick);
            P(*trick.GetWinningPlayerSeat()).AddToCollection(trick.GetCards());
        }
        Game.RecalculateCurrentRoundScore();
        return *this;
    }
    // The current trick, played from the leader on; the next seat is to play.
    BotTable& Current(PlayerSeatType leader, const Deck& cards = Deck()) {
        Trick& trick = GameLogicAccess::TableOf(Game).CurrentTrick();
        trick = Trick();
        trick.SetLeadingSeat(leader);
        for (int k = 0; k < cards.Count(); ++k) Put(trick, SeatAfter(leader, k), cards[k]);
        GameLogicAccess::SetCurrentPlayerSeat(Game, SeatAfter(leader, cards.Count()));
        return *this;
    }
    // Finished rounds (the round index) whose last one brought the totals, South, West, North, East.
    BotTable& Totals(std::array<int, NumSeats> totals, int rounds = 1) {
        auto& finished = GameLogicAccess::FinishedRoundScoresOf(Game);
        finished.assign(rounds, RoundScore());
        if (rounds == 0) return *this;
        for (PlayerSeatType seat : GameLogicHelper::GetAllSeats()) {
            auto& entry = finished.back().GetScoreData(seat);
            entry.Round = entry.Total = totals[SeatIndex(seat)];
        }
        Game.RecalculateCurrentRoundScore();
        return *this;
    }
    // A fresh deal: the current round's record is empty until its first trick is scored.
    BotTable& NewDeal() {
        GameLogicAccess::CurrentScoreOf(Game) = RoundScore();
        return *this;
    }
    BotTable& Rounds(int rounds) { return Totals({0, 0, 0, 0}, rounds); }
    BotTable& Passed(PlayerSeatType seat, const Deck& cards) {
        P(seat).PassCards() = cards;
        return *this;
    }

    // The scores the strategy gives the current player's playable cards.
    RankedCards Score(BotPlayStrategy strategy) {
        RankedCards ranked(Game.GetPlayableCards(Game.GetCurrentPlayer()));
        const auto hand = PlayerHandAnalysis::GetAnalysisOfPlayerCards(Game.GetCurrentPlayer().Hand(), Game);
        const auto state = GameStateAnalysis::GetAnalysisOfGameState(Game);
        BotTypePlay::GivePointsForRankedCards(ranked, Game, hand, state, strategy);
        return ranked;
    }
    Card Best(BotPlayStrategy strategy) { return Score(strategy).GetSortedDescendingCardsArray()[0]; }

private:
    static PlayerSeatType SeatAfter(PlayerSeatType seat, int by) {
        return SeatFromIndex((SeatIndex(seat) + by) % NumSeats);
    }
    void Put(Trick& trick, PlayerSeatType seat, Card card) {
        if (card.Suit() == CardSuitType::Hearts && !Game.IsHeartsBroken() && !trick.HeartsBroken())
            trick.SetHeartsBroken(true);
        trick.PlayCard(seat, card);
    }
};

inline std::vector<Card> Cards(const Deck& deck) {
    return {deck.begin(), deck.end()};
}

}  // namespace HeartsTest
