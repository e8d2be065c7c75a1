/*
 * Picks the card a bot plays by scoring every playable card and taking the best-ranked one.
 * GetCardToPlay analyses the hand and the game, settles on a strategy by difficulty, and passes
 * both to GivePointsForRankedCards, which works out the situation in the trick and calls the
 * matching scoring method. Only Hard decisions read and write the strategy kept in the context. It
 * lives on from trick to trick, with OldStrategy as the one to fall back to when moon play ends.
 */
#include "rules/bot/BotTypePlay.h"

#include "rules/bot/BotTypePlayEasy.h"
#include "rules/bot/BotTypePlayLyingLow.h"
#include "rules/bot/BotTypePlayShooter.h"
#include "rules/bot/BotTypePlayStopShooter.h"
#include "rules/bot/BotUtils.h"
#include "rules/bot/GameStateAnalysis.h"
#include "rules/bot/PlayerHandAnalysis.h"
#include "rules/bot/ShootTheMoonAnalysis.h"

namespace HeartsBot {

namespace {
// A hand still this full is a new hand: its strategy is chosen afresh.
constexpr int NewHandCards = 12;
}  // namespace

// The strategy objects are function-local statics, built on first use and shared by all bots, so
// the returned reference stays valid between decisions. The scorer strategies of the middle and
// late stages take the default branch.
const IBotPlayTypeStrategy& BotTypePlay::StrategyByType(BotPlayStrategy strategy) {
    static const BotTypePlayLyingLow lyingLow;
    static const BotTypePlayShooter shooter;
    static const BotTypePlayStopShooter stopShooter;
    static const BotTypePlayEasy easy;
    switch (strategy) {
        case BotPlayStrategy::BotStrategyShooter:
            return shooter;
        case BotPlayStrategy::BotStrategyStopShooter:
            return stopShooter;
        case BotPlayStrategy::BotStrategyEasy:
            return easy;
        default:
            return lyingLow;
    }
}

Card BotTypePlay::GetCardToPlay(BotContext& context, const GameLogic& game) {
    const Player& player = context.Player();
    const Deck playable = game.GetPlayableCards(player);
    // A forced card returns before any analysis, so context.Strategy is not updated for it. A new
    // hand may therefore be evaluated first at 12 cards, which EvaluateBotStrategyForPlayer still
    // counts as new.
    if (playable.Count() == 1) return playable[0];

    RankedCards ranked(playable);
    // The player is the current one, so its playable cards are the analysis' allowed cards.
    const PlayerHandAnalysisData hand =
        PlayerHandAnalysis::GetAnalysisOfPlayerCards(player.Hand(), game, playable);
    const GameStateAnalysisData state = GameStateAnalysis::GetAnalysisOfGameState(game);
    BotPlayStrategy strategy = BotPlayStrategy::BotStrategyLayingLow;
    switch (context.Difficulty) {
        case BotDifficultyType::Easy:
            strategy = BotPlayStrategy::BotStrategyEasy;
            break;
        case BotDifficultyType::Normal:
            strategy = BotPlayStrategy::BotStrategyLayingLow;
            break;
        case BotDifficultyType::Hard:
            // This must run before context.Strategy is read, since it may change it. Handing over
            // the analysis saves making it a second time.
            EvaluateBotStrategyForPlayer(context, game, state, &hand);
            strategy = context.Strategy;
            break;
    }
    GivePointsForRankedCards(ranked, game, hand, state, strategy);
    return ranked.GetBestCard();
}

// The order of the tests matters: leading comes first because no suit is led yet, and being void
// comes before the first-trick rule, so that a player without the led suit discards even on the
// first trick.
void BotTypePlay::GivePointsForRankedCards(RankedCards& ranked, const GameLogic& game,
                                           const PlayerHandAnalysisData& hand,
                                           const GameStateAnalysisData& state, BotPlayStrategy strategy) {
    const IBotPlayTypeStrategy& scoring = StrategyByType(strategy);
    const Player& player = game.GetCurrentPlayer();
    if (&player == state.LeadingPlayer) {
        scoring.GivePointsAsLeaderByPlayer(player, game, hand, state, ranked);
        return;
    }
    const auto led = game.GetTable().CurrentTrick().GetLeadingSuit();
    if (led && hand.VoidSuits.Contains(*led)) {
        scoring.GivePointsToSluffCardByPlayer(player, game, hand, state, ranked);
        return;
    }
    // A full hand means that this player has not played a card yet. The rule holds for every
    // strategy, so none of them is asked here.
    if (player.Hand().Count() == GameLogic::NumHandCards) {
        // First trick, following clubs: the highest club is safe.
        for (Card card : hand.AllowedCards) ranked.AddPoints1(static_cast<float>(card.Rank()), card);
        return;
    }
    if (&player == state.LastToPlayPlayer)
        scoring.GivePointsAsLastToPlayByPlayer(player, game, hand, state, ranked);
    else
        scoring.GivePointsAsFollowingSuitByPlayer(player, game, hand, state, ranked);
}

bool BotTypePlay::ShouldPlayerTryToShootTheMoon(const BotContext& context, const GameLogic& game,
                                                const PlayerHandAnalysisData* hand) {
    // During play only a hand without small hearts goes for it.
    return ShootTheMoonAnalysis::ShouldTryToShootTheMoon(context.Player(), game, hand, ShootTheMoonChanceLimit, 0);
}

BotPlayStrategy BotTypePlay::GetStrategyForStartHandForPlayerId(const BotContext& context,
                                                                const GameStateAnalysisData& state) {
    // Players are compared by address, so the context must refer to the same Player object as the
    // game state.
    const bool lowScorer = &context.Player() == state.PlayerOfLowScorer;
    switch (state.GameStage) {
        case BotGameStage::EarlyStage:
            return BotPlayStrategy::BotStrategyLayingLow;
        case BotGameStage::MiddleStage:
            return lowScorer ? BotPlayStrategy::BotStrategyLowScorer
                             : BotPlayStrategy::BotStrategyHitLowScorer;
        case BotGameStage::LateStage:
            return lowScorer ? BotPlayStrategy::BotStrategyHitBigScorer
                             : BotPlayStrategy::BotStrategyProtectBigScorer;
    }
    // Reached only if GameStage holds none of the three values above.
    return BotPlayStrategy::BotStrategyLayingLow;
}

void BotTypePlay::EvaluateBotStrategyForPlayer(BotContext& context, const GameLogic& game,
                                               const GameStateAnalysisData& state,
                                               const PlayerHandAnalysisData* hand) {
    const int n = context.Player().Hand().Count();
    // The moon test runs at each evaluation, so a hand can turn into a shooter in the middle of a
    // round.
    if (ShouldPlayerTryToShootTheMoon(context, game, hand)) {
        context.Strategy = BotPlayStrategy::BotStrategyShooter;
        // Only a new hand sets the fallback here. Later in the hand, OldStrategy must keep what
        // was stored at the start, or there would be nothing to return to.
        if (n >= NewHandCards) context.OldStrategy = GetStrategyForStartHandForPlayerId(context, state);
        context.GotStrategy = true;
        return;
    }
    if (n < NewHandCards && context.GotStrategy) {
        const bool inMoonPlay = context.Strategy == BotPlayStrategy::BotStrategyShooter ||
                                context.Strategy == BotPlayStrategy::BotStrategyStopShooter;
        if (inMoonPlay) {
            // For example, a hand that began as BotStrategyHitLowScorer and moved to
            // BotStrategyStopShooter at 9 cards goes back to BotStrategyHitLowScorer once no moon
            // is possible.
            if (!state.IsShootTheMoonPossible) context.Strategy = context.OldStrategy;
        } else if (state.GameStage != BotGameStage::EarlyStage && state.IsShootTheMoonPossible &&
                   state.PlayerIdOfShooter) {
            // The same finding leads to opposite play, depending on whether the likely shooter is
            // this player or a rival.
            context.Strategy = state.PlayerIdOfShooter == &context.Player()
                                   ? BotPlayStrategy::BotStrategyShooter
                                   : BotPlayStrategy::BotStrategyStopShooter;
        }
        return;
    }
    // Both fields get the same value, so that a later switch to moon play can be undone.
    context.Strategy = context.OldStrategy = GetStrategyForStartHandForPlayerId(context, state);
    context.GotStrategy = true;
}

}  // namespace HeartsBot
