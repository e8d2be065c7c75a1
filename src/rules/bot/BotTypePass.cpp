/*
 * Chooses the cards to pass by scoring the hand and taking the top of the descending order. One of
 * three scorings fills the ranked cards: plain rank for Easy, one for trying to shoot the moon,
 * and a defensive one for the rest. Each card can gather points in up to three separate scores,
 * and negative points hold a card back.
 */
#include "rules/bot/BotTypePass.h"

#include "rules/bot/PlayerHandAnalysis.h"
#include "rules/bot/ScoringTerms.h"
#include "rules/bot/ShootTheMoonAnalysis.h"

namespace HeartsBot {

namespace {
// With this many spades or more the queen gets no passing bonus, unless the pass goes right.
constexpr int QueenKeptFromSpades = 4;
constexpr int HighSpadeAloneLimit = 2;
constexpr float SmallHeartFactor = 10;
constexpr int ShortSuitForMoon = 3;
}  // namespace

Deck BotTypePass::GetPassCards(const BotContext& context, const GameLogic& game) {
    const Player& player = context.Player();
    RankedCards ranked(player.Hand());
    const PlayerHandAnalysisData hand = PlayerHandAnalysis::GetAnalysisOfPlayerCards(player.Hand(), game);
    // Easy is tested first, so an Easy bot does not consider a moon attempt when passing.
    if (context.Difficulty == BotDifficultyType::Easy)
        GivePointsToEasyDifficultForRankedCards(ranked, player);
    else if (ShouldPlayerTryToShootTheMoon(player, game, &hand))
        GivePointsToShootTheMoonForRankedCards(ranked, player, hand);
    else
        GivePointsToDefendForRankedCards(ranked, player, game, hand);
    const Deck sorted = ranked.GetSortedDescendingCardsArray();
    Deck pass;
    // The second bound covers a hand with fewer cards than a full pass.
    for (int i = 0; i < GameLogic::PassCardsCount && i < sorted.Count(); ++i) pass.Add(sorted[i]);
    return pass;
}

bool BotTypePass::ShouldPlayerTryToShootTheMoon(const Player& player, const GameLogic& game,
                                                const PlayerHandAnalysisData* hand) {
    return ShootTheMoonAnalysis::ShouldTryToShootTheMoon(player, game, hand, ShootTheMoonChanceLimit,
                                                         MaxSmallHeartsForMoon);
}

void BotTypePass::GivePointsToEasyDifficultForRankedCards(RankedCards& ranked, const Player& player) {
    for (Card c : player.Hand()) ranked.AddPoints1(AsScore(RankOf(c)), c);
}

void BotTypePass::GivePointsToShootTheMoonForRankedCards(RankedCards& ranked, const Player& player,
                                                         const PlayerHandAnalysisData& hand) {
    for (Card c : player.Hand()) {
        // Spades receive no points here, which leaves them behind the cards that score.
        if (IsSpade(c)) continue;
        const int n = OwnOfSuit(hand, c.Suit()).Count();
        // Lower cards score more, and low hearts ten times as much: a low heart with RankOf 2 gets
        // (12 - 2) * 10 = 100.
        float p = AsScore(12 - RankOf(c));
        if (IsHeart(c) && c.Rank() <= PlayerHandAnalysis::BotLowRankLimit) p *= SmallHeartFactor;
        ranked.AddPoints1(p, c);
        // A suit of three cards or fewer adds to the second score, more for shorter ones: 12 for a
        // single card, 10 for three.
        if (n <= ShortSuitForMoon) ranked.AddPoints2(AsScore(13 - n), c);
    }
}

void BotTypePass::GivePointsToDefendForRankedCards(RankedCards& ranked, const Player& player,
                                                   const GameLogic& game,
                                                   const PlayerHandAnalysisData& hand) {
    const PassDirection direction = game.GetPassDirection();
    const int spades = OwnOfSuit(hand, CardSuitType::Spades).Count();
    const bool queenGoes =
        hand.HasQueenOfSpades && (spades < QueenKeptFromSpades || direction == PassDirection::Right);
    const Card aceOfClubs(CardSuitType::Clubs, CardRankType::Ace);

    for (Card c : player.Hand()) {
        const int r = RankOf(c);
        const int n = OwnOfSuit(hand, c.Suit()).Count();
        // Outweighs the other first scores: with the queen in hand, the next largest is the ace of
        // clubs on a left pass, at most 100 + 12.
        if (queenGoes && c == Card::QueenOfSpades) ranked.AddPoints1(1000, c);
        if (direction == PassDirection::Left && c == aceOfClubs) ranked.AddPoints1(100, c);
        if (direction != PassDirection::Left && c == Card::FirstCard) ranked.AddPoints1(10, c);
        if (!IsSpade(c)) {
            // Suit length adds at most 12, so the jack's first score stays at -88 or below when
            // the jack rule is on.
            if (game.JackOfDiamonds() && c == Card::JackOfDiamonds) ranked.AddPoints1(-100, c);
            if (c.Rank() >= CardRankType::Rank4) {
                ranked.AddPoints1(AsScore(13 - n), c);
                ranked.AddPoints2(MeanOfOwnSuit(hand, c.Suit()), c);
            }
            // The four of hearts meets both rank tests: in a hand with five hearts it gets 13 - 5
            // - 10 = -2.
            if (IsHeart(c) && c.Rank() <= CardRankType::Rank4) ranked.AddPoints1(-10, c);
            ranked.AddPoints3(AsScore(r), c);
        } else if (!hand.HasQueenOfSpades && IsKingOrAce(c) && spades <= HighSpadeAloneLimit) {
            ranked.AddPoints1(200, c);
        }
        // Exceeds the 12 that suit length can give at most, so the first score ends below zero.
        if (c == AceOfHearts) ranked.AddPoints1(-13, c);
    }
}

}  // namespace HeartsBot
