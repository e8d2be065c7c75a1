/*
 * Scores cards so that a suspected shooter misses at least some points. When leading or following,
 * a method first tries its own idea and passes the decision to the laying-low strategy only if it
 * added no score, so the two scorings never mix. Discarding is scored here throughout. The methods
 * keep no state between calls and depend on hand and state having been analysed for the same
 * moment of the game.
 */
#include "rules/bot/BotTypePlayStopShooter.h"

#include "rules/bot/BotTypePlayLyingLow.h"
#include "rules/bot/ScoringTerms.h"

namespace HeartsBot {

namespace {
const BotTypePlayLyingLow LyingLow;
// A trick worth less than the queen is worth taking to keep the shooter from it.
constexpr int MaxTrickScoreToTake = 12;
// The test against this is strict, so four greater cards is the first count that passes.
constexpr int LoneCardGreaterLimit = 3;

// Takes the trick with the highest allowed card when that wins it and the trick is cheap.
bool TakeCheapTrick(const GameLogic& game, const PlayerHandAnalysisData& hand, RankedCards& ranked) {
    // Taking the last entry as the highest relies on AllowedCards being non-empty and in ascending
    // rank order.
    const Card highest = hand.AllowedCards[hand.AllowedCards.Count() - 1];
    const Card w = WinningCard(game);
    // A trick worth 12 still qualifies and one worth 13 does not. A card of another suit cannot
    // win whatever its rank, so suits are compared before ranks.
    if (game.GetScoreOfCurrentTrick() > MaxTrickScoreToTake || highest.Suit() != w.Suit() ||
        highest.Rank() <= w.Rank())
        return false;
    // One point is enough to lead when all other candidates stand at zero. On a false return
    // nothing has been added, which lets the caller start the fallback from untouched scores.
    ranked.AddPoints1(1, highest);
    return true;
}
}  // namespace

void BotTypePlayStopShooter::GivePointsAsLeaderByPlayer(const Player& player, const GameLogic& game,
                                                        const PlayerHandAnalysisData& hand,
                                                        const GameStateAnalysisData& state,
                                                        RankedCards& ranked) const {
    bool scored = false;
    if (const Player* shooter = state.PlayerIdOfShooter) {
        // Lead where the shooter cannot follow: it can neither win the trick nor keep its points.
        const SuitList voids = BotUtils::GetVoidSuits(*shooter);
        // The flat 10 puts every card of the shooter's void suits ahead of the unscored ones, and
        // the second score then prefers the higher ranks among them. The queen of spades is left
        // out, so a hand offering nothing else in those suits ends up in the fallback.
        for (Card c : hand.AllowedCards) {
            if (c == Card::QueenOfSpades || !voids.Contains(c.Suit())) continue;
            ranked.AddPoints1(10, c);
            ranked.AddPoints2(AsScore(RankOf(c)), c);
            scored = true;
        }
    }
    if (!scored) LyingLow.GivePointsAsLeaderByPlayer(player, game, hand, state, ranked);
}

void BotTypePlayStopShooter::GivePointsAsLastToPlayByPlayer(const Player& player, const GameLogic& game,
                                                            const PlayerHandAnalysisData& hand,
                                                            const GameStateAnalysisData& state,
                                                            RankedCards& ranked) const {
    if (!TakeCheapTrick(game, hand, ranked))
        LyingLow.GivePointsAsLastToPlayByPlayer(player, game, hand, state, ranked);
}

void BotTypePlayStopShooter::GivePointsAsFollowingSuitByPlayer(const Player& player, const GameLogic& game,
                                                               const PlayerHandAnalysisData& hand,
                                                               const GameStateAnalysisData& state,
                                                               RankedCards& ranked) const {
    if (!TakeCheapTrick(game, hand, ranked))
        LyingLow.GivePointsAsFollowingSuitByPlayer(player, game, hand, state, ranked);
}

void BotTypePlayStopShooter::GivePointsToSluffCardByPlayer(const Player&, const GameLogic& game,
                                                           const PlayerHandAnalysisData& hand,
                                                           const GameStateAnalysisData& state,
                                                           RankedCards& ranked) const {
    const Player* shooter = state.PlayerIdOfShooter;
    const auto winningSeat = game.GetTable().CurrentTrick().GetWinningPlayerSeat();
    // The null test must come first because the seat is read through the pointer. With no shooter,
    // or with the shooter winning the trick, no points are handed over and the general scoring
    // below decides.
    if (shooter && winningSeat != shooter->SeatType()) {
        // Someone else takes this trick: hand it the points the shooter needs.
        const Deck& hearts = OwnOfSuit(hand, CardSuitType::Hearts);
        if (game.IsHeartsBroken() && hearts.Count() > 0) {
            ranked.AddPoints1(1, hearts[hearts.Count() - 1]);
            return;
        }
        if (hand.HasQueenOfSpades) {
            ranked.AddPoints1(1, Card::QueenOfSpades);
            return;
        }
    }
    // Dereferenced without a test, so the state must come from an analysis that has set this
    // pointer.
    const DeckBySuit& used = *state.UsedCardsBySuit;
    for (Card c : hand.AllowedCards) {
        // Holds c itself as long as the allowed cards come from the analysed hand, so n is at
        // least 1 and own[n - 1] exists.
        const Deck& own = OwnOfSuit(hand, c.Suit());
        const int n = own.Count();
        const int r = RankOf(c);
        // The top card of a suit gets no first score and is thus kept back, while lower ones score
        // by rank, hearts at half. Holding spades with r 4, 7 and 10 gives 4, 7 and 0. A lone card
        // with enough greater ones out gets ten times its rank, so r = 6 gives 60 and goes first.
        if (c != own[n - 1])
            ranked.AddPoints1(IsHeart(c) ? static_cast<float>(r) * 0.5f : AsScore(r), c);
        else if (n == 1 && Greater(c, hand, used) > LoneCardGreaterLimit)
            ranked.AddPoints1(AsScore(10 * r), c);
        // Breaks ties in favour of short suits: two cards give 11, five give 8.
        ranked.AddPoints2(AsScore(13 - n), c);
        // If that ties as well, the lower rank goes first: r = 3 gives 9, r = 9 gives 3.
        ranked.AddPoints3(AsScore(12 - r), c);
    }
}

}  // namespace HeartsBot
