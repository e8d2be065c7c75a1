/*
 * Answers, from the points collected and the cards in a hand, whether shooting the moon is still
 * open, who seems to be at it and whether a player should try. An impossible moon yields the
 * default data, with chance 0 and no sure win. Otherwise the hand analysis, the hearts and the
 * used cards are turned into that data, and ShouldTryToShootTheMoon weighs it against the caller's
 * limits. Nothing is kept between calls.
 */
#include "rules/bot/ShootTheMoonAnalysis.h"

#include "rules/GameLogicHelper.h"
#include "rules/bot/BotUtils.h"
#include "rules/bot/PlayerHandAnalysis.h"

namespace HeartsBot {

// With the rule off a moon scores like any other 26 points: nobody aims for it or guards against it.
bool ShootTheMoonAnalysis::IsShootTheMoonPossible(const GameLogic& game) {
    if (!game.ShootTheMoon()) return false;
    int withPoints = 0;
    for (const Player& player : game.Players()) withPoints += player.CollectedPointCardsNum() > 0;
    // A round in which nobody has collected yet counts as possible too.
    return withPoints < 2;
}

bool ShootTheMoonAnalysis::IsShootTheMoonPossibleByPlayer(const Player& player, const GameLogic& game) {
    if (!game.ShootTheMoon()) return false;
    // Players are told apart by address, so `player` must be the game's own object and not a copy.
    for (const Player& other : game.Players())
        if (&other != &player && other.CollectedPointCardsNum() > 0) return false;
    return true;
}

const Player* ShootTheMoonAnalysis::GetPlayerThatIsTryingToShootTheMoon(const GameLogic& game) {
    for (PlayerSeatType seat : GameLogicHelper::GetAllSeats()) {
        const Player* player = game.GetPlayerBySeat(seat);
        // Either limit is enough and both are inclusive: 8 point cards count even with fewer than
        // 16 points.
        if (player->CollectedPointCardsNum() >= NumberPointCardsLimit ||
            game.Score().GetScoreData(seat).Round >= PointsLimit)
            return player;
    }
    return nullptr;
}

bool ShootTheMoonAnalysis::ShouldTryToShootTheMoon(const Player& player, const GameLogic& game,
                                                   const PlayerHandAnalysisData* hand, int chanceLimit,
                                                   int maxSmallHearts) {
    const ShootTheMoonAnalysisData moon =
        hand ? GetShootTheMoonAnalysisData(player, game, *hand) : GetShootTheMoonAnalysisData(player, game);
    // A sure hand skips the chance, goal and hearts tests below.
    if (moon.IsShootSureToBeSuccessful) return true;
    if (moon.Chance < chanceLimit) return false;
    // A total that would land exactly on the goal is refused as well.
    if (BotUtils::GetRunningTotal(game, player) + GameLogic::ScoreForShootTheMoon >= game.GoalScore()) return false;
    return moon.HasHighHearts || moon.NumSmallHearts <= maxSmallHearts;
}

ShootTheMoonAnalysisData ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(const Player& player,
                                                                           const GameLogic& game) {
    if (!IsShootTheMoonPossibleByPlayer(player, game)) return {};
    return GetShootTheMoonAnalysisData(player, game,
                                       PlayerHandAnalysis::GetAnalysisOfPlayerCards(player.Hand(), game));
}

ShootTheMoonAnalysisData ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(
    const Player& player, const GameLogic& game, const PlayerHandAnalysisData& analysis) {
    ShootTheMoonAnalysisData data;
    if (!IsShootTheMoonPossibleByPlayer(player, game)) return data;
    const Deck& hand = player.Hand();
    int winners = 0;
    for (int count : analysis.NumWinnersBySuit) winners += count;
    // Two long suits and six winners give 2 * 50 + 6 * 10 = 160; the top four hearts then lift it
    // to 210, the top three without the jack to 180.
    data.Chance = ChancePerLongSuit * analysis.LongRunSuits.Count() + ChancePerWinner * winners;
    if (hand.HasCard(Card(CardSuitType::Hearts, CardRankType::Ace)) &&
        hand.HasCard(Card(CardSuitType::Hearts, CardRankType::King)) &&
        hand.HasCard(Card(CardSuitType::Hearts, CardRankType::Queen))) {
        data.HasHighHearts = true;
        const bool withJack = hand.HasCard(Card(CardSuitType::Hearts, CardRankType::Jack));
        data.Chance += withJack ? ChanceForHighHeartsWithJack : ChanceForHighHearts;
    }
    for (Card card : analysis.CardsBySuit.GetSuit(CardSuitType::Hearts))
        data.NumSmallHearts += card.Rank() <= PlayerHandAnalysis::BotLowRankLimit;
    data.IsShootSureToBeSuccessful =
        IsPlayerHandSureToWinWithCards(hand, BotUtils::GetUsedCardsBySuitInGame(game));
    return data;
}

bool ShootTheMoonAnalysis::IsPlayerHandSureToWinWithCards(const Deck& hand, const DeckBySuit& usedCards) {
    // Per card: the other seats' cards above it against the own cards above it, counted rank by rank.
    for (Card card : hand) {
        const Deck& used = usedCards.GetSuit(card.Suit());
        int rivalsAbove = 0, ownAbove = 0;
        for (int rank = static_cast<int>(card.Rank()) + 1; rank <= static_cast<int>(CardRankType::Ace);
             ++rank) {
            const auto r = static_cast<CardRankType>(rank);
            if (hand.HasCard(Card(card.Suit(), r)))
                ++ownAbove;
            else if (!used.HasRank(r))
                ++rivalsAbove;
        }
        // Each own higher card is taken to draw out one rival card: with ace and queen held and
        // the king unseen, the queen has one above it on both sides and passes. A lone queen under
        // an unseen king and ace fails at 2 against 0.
        if (rivalsAbove > ownAbove) return false;
    }
    // An empty hand ends up here too and counts as sure.
    return true;
}

}  // namespace HeartsBot
