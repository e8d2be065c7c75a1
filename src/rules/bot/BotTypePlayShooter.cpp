/*
 * Scores cards for a player who tries to take every point. Each situation sorts the hand into
 * winners and losers against the cards still out, then either takes the trick or gets rid of a
 * loser while that costs no points. Points in a trick make taking it urgent, since a single one
 * won by a rival ends the attempt. When there is no loser to shed, plain scoring lets low cards go
 * and holds hearts back.
 */
#include "rules/bot/BotTypePlayShooter.h"

#include "rules/bot/ScoringTerms.h"
#include "rules/bot/ShootTheMoonAnalysis.h"
#include "rules/bot/ShooterHandAnalysisData.h"

namespace HeartsBot {

namespace {
// Above the 12 that any other card can reach in ScoreTake.
constexpr float TakeIt = 100;
// A single loser in a suit this long is no reason to hold back.
constexpr int LongSuitForLoneLoser = 5;
// A heart with fewer rival cards below it than this is not led as a troubled heart.
constexpr int TroubledHeartMinLosers = 3;

ShooterHandAnalysisData Analyse(const PlayerHandAnalysisData& hand, const GameStateAnalysisData& state) {
    return ShooterHandAnalysisData(hand.CardsBySuit, hand.AllowedCards, *state.UsedCardsBySuit);
}

// The loser with the most higher cards out first, then the shorter suit, then the lower card.
void ScoreLosers(const Deck& losers, const PlayerHandAnalysisData& hand, const GameStateAnalysisData& state,
                 RankedCards& ranked) {
    for (Card c : losers) {
        ranked.AddPoints1(AsScore(Greater(c, hand, *state.UsedCardsBySuit)), c);
        ranked.AddPoints2(AsScore(13 - OwnOfSuit(hand, c.Suit()).Count()), c);
        ranked.AddPoints3(AsScore(12 - RankOf(c)), c);
    }
}

void ScorePlain(const PlayerHandAnalysisData& hand, RankedCards& ranked) {
    for (Card c : hand.AllowedCards) {
        // Hearts come last, because a discarded heart would go to whoever wins the trick.
        if (!IsHeart(c)) ranked.AddPoints1(1, c);
        ranked.AddPoints2(AsScore(12 - RankOf(c)), c);
        ranked.AddPoints3(AsScore(OwnOfSuit(hand, c.Suit()).Count()), c);
    }
}

void ScoreTake(std::optional<Card> t, const PlayerHandAnalysisData& hand, RankedCards& ranked) {
    // If no card can take the trick, t is empty and the lowest card is played. Otherwise t gets
    // 100, and a card of rank 3 gets 9.
    for (Card c : hand.AllowedCards) ranked.AddPoints1(t && c == *t ? TakeIt : AsScore(12 - RankOf(c)), c);
}

bool LoneLoserInLongSuit(const ShooterHandAnalysisData& shooter, const PlayerHandAnalysisData& hand) {
    // Looks at the whole hand, not just the allowed cards: one loser in a suit of 5 passes, one in
    // a suit of 4 does not.
    return shooter.AllLosers.Count() == 1 &&
           OwnOfSuit(hand, shooter.AllLosers[0].Suit()).Count() >= LongSuitForLoneLoser;
}

void ScoreLosersOrPlain(const ShooterHandAnalysisData& shooter, const PlayerHandAnalysisData& hand,
                        const GameStateAnalysisData& state, RankedCards& ranked) {
    if (shooter.AllowedCardsLosers.Count() > 0)
        ScoreLosers(shooter.AllowedCardsLosers, hand, state, ranked);
    else
        ScorePlain(hand, ranked);
}
}  // namespace

void BotTypePlayShooter::GivePointsAsLeaderByPlayer(const Player& player, const GameLogic& game,
                                                    const PlayerHandAnalysisData& hand,
                                                    const GameStateAnalysisData& state,
                                                    RankedCards& ranked) const {
    if (ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(player, game, hand).IsShootSureToBeSuccessful) {
        // Success is sure, so the cards are simply played from the top.
        for (Card c : hand.AllowedCards) ranked.AddPoints1(AsScore(RankOf(c)), c);
        return;
    }
    const ShooterHandAnalysisData shooter = Analyse(hand, state);
    // Troubled hearts are led only once hearts are broken, the lowest suitable one first.
    if (shooter.TroubledHearts.Count() > 0 && game.IsHeartsBroken()) {
        bool scored = false;
        for (Card c : shooter.TroubledHearts) {
            if (RivalLosers(c, hand, *state.UsedCardsBySuit) < TroubledHeartMinLosers) continue;
            ranked.AddPoints1(AsScore(12 - RankOf(c)), c);
            scored = true;
        }
        // If every troubled heart was skipped, nothing has been scored yet and the choice goes on
        // to the losers.
        if (scored) return;
    }
    if (shooter.AllowedCardsLosers.Count() > 0) {
        ScoreLosers(shooter.AllowedCardsLosers, hand, state, ranked);
        return;
    }
    for (Card c : hand.AllowedCards) {
        // Winners are ordered by rank and all other cards get 0. Equal ranks go to the longer
        // suit.
        ranked.AddPoints1(shooter.AllowedCardsWinners.HasCard(c) ? AsScore(RankOf(c)) : 0, c);
        ranked.AddPoints2(AsScore(OwnOfSuit(hand, c.Suit()).Count()), c);
        ranked.AddPoints3(AsScore(RankOf(c)), c);
    }
}

void BotTypePlayShooter::GivePointsAsLastToPlayByPlayer(const Player&, const GameLogic& game,
                                                        const PlayerHandAnalysisData& hand,
                                                        const GameStateAnalysisData& state,
                                                        RankedCards& ranked) const {
    const ShooterHandAnalysisData shooter = Analyse(hand, state);
    // No seat follows, so the cheapest card above the winner is enough. A clean trick is given up
    // only to shed a loser.
    if (TrickHasPointCard(game) || shooter.AllLosers.Count() == 0 || LoneLoserInLongSuit(shooter, hand)) {
        ScoreTake(BotUtils::GetLowestCardGreaterThan(WinningCard(game), hand.AllowedCards), hand, ranked);
        return;
    }
    ScoreLosersOrPlain(shooter, hand, state, ranked);
}

void BotTypePlayShooter::GivePointsAsFollowingSuitByPlayer(const Player&, const GameLogic& game,
                                                           const PlayerHandAnalysisData& hand,
                                                           const GameStateAnalysisData& state,
                                                           RankedCards& ranked) const {
    const ShooterHandAnalysisData shooter = Analyse(hand, state);
    if (TrickHasPointCard(game)) {
        // Rivals are still to play and the trick has points, so the biggest card is used to hold
        // it.
        ScoreTake(BotUtils::GetBiggestCardIn(hand.AllowedCards), hand, ranked);
        return;
    }
    if (shooter.AllLosers.Count() == 0 || LoneLoserInLongSuit(shooter, hand)) {
        // Without points in the trick, losing it to a later seat does no harm yet, so a cheap
        // winner will do.
        ScoreTake(BotUtils::GetLowestCardGreaterThan(WinningCard(game), hand.AllowedCards), hand, ranked);
        return;
    }
    ScoreLosersOrPlain(shooter, hand, state, ranked);
}

void BotTypePlayShooter::GivePointsToSluffCardByPlayer(const Player&, const GameLogic&,
                                                       const PlayerHandAnalysisData& hand,
                                                       const GameStateAnalysisData& state,
                                                       RankedCards& ranked) const {
    const ShooterHandAnalysisData shooter = Analyse(hand, state);
    // Being void frees the choice of suit, so losers of the whole hand are considered here, not
    // only those among the allowed cards.
    if (shooter.AllLosers.Count() > 0)
        ScoreLosers(shooter.AllLosers, hand, state, ranked);
    else
        ScorePlain(hand, ranked);
}

}  // namespace HeartsBot
