/*
 * Scores cards with a few simple rules that look only at the hand and the current trick, not at
 * the game state. The first-tier points carry the main wish and the lower tiers break ties. Both
 * methods for following suit first try to drop the queen of spades and then give a single point to
 * the card they prefer otherwise. They rely on the allowed cards being sorted upwards, with the
 * lowest at index 0.
 */
#include "rules/bot/BotTypePlayEasy.h"

#include "rules/bot/ScoringTerms.h"

namespace HeartsBot {

namespace {
// Far above the single point given elsewhere in the first tier, so this choice wins whenever it
// applies.
constexpr float QueenOnKingOrAce = 1000;

// The queen of spades goes onto a winning king or ace of spades.
void DumpQueenOnKingOrAce(const GameLogic& game, const PlayerHandAnalysisData& hand, RankedCards& ranked) {
    // Called only when the player follows suit. A winning spade then means that spades were led,
    // so a queen in the hand is playable.
    const Card w = WinningCard(game);
    if (IsSpade(w) && IsKingOrAce(w) && hand.HasQueenOfSpades)
        ranked.AddPoints1(QueenOnKingOrAce, Card::QueenOfSpades);
}
}  // namespace

void BotTypePlayEasy::GivePointsAsLeaderByPlayer(const Player&, const GameLogic&,
                                                 const PlayerHandAnalysisData& hand,
                                                 const GameStateAnalysisData&, RankedCards& ranked) const {
    for (Card card : hand.AllowedCards) {
        // The lowest rank leads, and equal ranks go to the shorter suit: rank 2 scores 10, and a
        // suit of 3 cards adds 10 in the second tier against 8 for a suit of 5.
        ranked.AddPoints1(static_cast<float>(12 - RankOf(card)), card);
        ranked.AddPoints2(static_cast<float>(13 - OwnOfSuit(hand, card.Suit()).Count()), card);
    }
}

void BotTypePlayEasy::GivePointsAsLastToPlayByPlayer(const Player&, const GameLogic& game,
                                                     const PlayerHandAnalysisData& hand,
                                                     const GameStateAnalysisData&,
                                                     RankedCards& ranked) const {
    DumpQueenOnKingOrAce(game, hand, ranked);
    const Deck& allowed = hand.AllowedCards;
    std::optional<Card> card;
    if (TrickHasPointCard(game)) {
        // With points in the trick the lowest card goes. If that is the queen, the next card above
        // it is taken instead.
        card = allowed[0];
        if (*card == Card::QueenOfSpades)
            card = BotUtils::GetLowestCardGreaterThan(Card::QueenOfSpades, allowed);
    } else {
        // A clean trick costs nothing to win, so the highest card is shed, but not the queen.
        card = allowed[allowed.Count() - 1];
        if (*card == Card::QueenOfSpades) card = BotUtils::GetBiggestCardBellow(Card::QueenOfSpades, allowed);
    }
    if (card) ranked.AddPoints1(1, *card);
}

void BotTypePlayEasy::GivePointsAsFollowingSuitByPlayer(const Player&, const GameLogic& game,
                                                        const PlayerHandAnalysisData& hand,
                                                        const GameStateAnalysisData&,
                                                        RankedCards& ranked) const {
    DumpQueenOnKingOrAce(game, hand, ranked);
    ranked.AddPoints1(1, hand.AllowedCards[0]);
}

void BotTypePlayEasy::GivePointsToSluffCardByPlayer(const Player&, const GameLogic&,
                                                    const PlayerHandAnalysisData& hand,
                                                    const GameStateAnalysisData&, RankedCards& ranked) const {
    if (hand.HasQueenOfSpades) {
        // On the first trick the queen may not be discarded; then hand order decides.
        if (hand.AllowedCards.HasCard(Card::QueenOfSpades)) ranked.AddPoints1(1, Card::QueenOfSpades);
        // While the queen is held, no other card gets points.
        return;
    }
    for (Card card : hand.AllowedCards) {
        // Any heart beats any other card, since the second tier counts only between equals: a
        // heart of rank 3 goes before a club of rank 12.
        if (IsHeart(card)) ranked.AddPoints1(1, card);
        ranked.AddPoints2(static_cast<float>(RankOf(card)), card);
        ranked.AddPoints3(static_cast<float>(13 - OwnOfSuit(hand, card.Suit()).Count()), card);
    }
}

}  // namespace HeartsBot
