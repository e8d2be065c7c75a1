/*
 * Answers counting questions about cards by comparing three groups: the asking player's, those
 * already played, and the remainder, which the other seats must hold. The index of played cards
 * comes first, since most of the rank counts take one of its suits as their used cards. Those
 * counts test ranks alone, so both decks passed in must belong to the same suit. Several methods
 * also read the first or last card of a suit as its lowest or highest, which needs decks in
 * ascending rank order.
 */
#include "rules/bot/BotUtils.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "rules/GameLogicHelper.h"

namespace HeartsBot {

namespace {
// Values run from 0 for the two to 12 for the ace; the loops below and the + 1 in the mean depend
// on it.
int RankValue(Card card) {
    return static_cast<int>(card.Rank());
}
int RankValue(CardRankType rank) {
    return static_cast<int>(rank);
}

// The result is added up as 0 or 1 by the counting methods.
bool WithRivals(int rank, const Deck& playerCards, const Deck& usedCards) {
    const auto r = static_cast<CardRankType>(rank);
    return !usedCards.HasRank(r) && !playerCards.HasRank(r);
}

// Must run before cards[Count() - 1] is read, which has no valid index in an empty deck.
void RequireCards(const Deck& cards) {
    if (cards.Count() == 0) throw std::invalid_argument("Sequence contains no elements");
}
}  // namespace

const DeckBySuit& BotUtils::GetUsedCardsBySuitInGame(const GameLogic& game) {
    // One index serves every game. Asking about another game is answered correctly, but references
    // obtained earlier then show that game's cards too.
    static DeckBySuit cachedDeckBySuit;
    static uint64_t cachedPlayed = 0;
    const Table& table = game.GetTable();
    // One bit per card, so a card met twice while collecting still counts once.
    uint64_t played = 0;
    for (const auto& [seat, card] : table.CurrentTrick().PlayedCards()) played |= Deck::CardBit(card);
    for (const Trick& trick : table.Tricks())
        for (const auto& [seat, card] : trick.PlayedCards()) played |= Deck::CardBit(card);
    // Refilled in place: from empty when a card left the table (a new round, an undo), else only the
    // cards played since. Readers count and look up ranks, so the order within a suit does not matter.
    if ((played & cachedPlayed) != cachedPlayed) {
        // Both resets belong together: emptying the index while keeping the old mask would leave
        // the earlier cards out of the refill.
        cachedDeckBySuit.CleanUp();
        cachedPlayed = 0;
    }
    // Each round handles the lowest set bit, whose index is the card's position, and fresh &
    // (fresh - 1) then clears it: 1100 becomes 1000, then 0.
    for (uint64_t fresh = played & ~cachedPlayed; fresh != 0; fresh &= fresh - 1)
        cachedDeckBySuit.AddCard(Card::FromPosition(std::countr_zero(fresh)));
    // Without this the next call would add the same cards again.
    cachedPlayed = played;
    return cachedDeckBySuit;
}

SuitCounts BotUtils::GetNumVoidPlayersBySuitInGame(const GameLogic& game) {
    SuitCounts voids{};
    for (CardSuitType suit : GameLogicHelper::GetAllSuits())
        for (const Player& player : game.Players())
            if (!player.Hand().HasSuit(suit)) ++voids[static_cast<int>(suit)];
    return voids;
}

SuitList BotUtils::GetVoidSuits(const Player& player) {
    SuitList voids;
    for (CardSuitType suit : GameLogicHelper::GetAllSuits())
        if (!player.Hand().HasSuit(suit)) voids.Add(suit);
    return voids;
}

// For a jack with the queen used and the king in the own hand, only the ace is left, so the result
// is 1.
int BotUtils::GetNumOfGreaterRivalCardsThanCard(Card card, const Deck& playerCards, const Deck& usedCards) {
    int count = 0;
    for (int rank = RankValue(card) + 1; rank <= RankValue(CardRankType::Ace); ++rank)
        count += WithRivals(rank, playerCards, usedCards);
    return count;
}

// For a five with the two used and the three in the own hand, only the four counts, so the result
// is 1.
int BotUtils::GetNumOfRivalLosersForCard(Card card, const Deck& playerCards, const Deck& usedCards) {
    int count = 0;
    for (int rank = 0; rank < RankValue(card); ++rank) count += WithRivals(rank, playerCards, usedCards);
    return count;
}

// The suit only labels the resulting cards; the tests look at ranks, so both decks must already be
// of that suit.
Deck BotUtils::GetRivalsUnusedCardsForSuit(CardSuitType suit, const Deck& playerCards,
                                           const Deck& usedCards) {
    Deck rivals;
    for (CardRankType rank : GameLogicHelper::GetAllRanks())
        if (WithRivals(RankValue(rank), playerCards, usedCards)) rivals.Add(Card(suit, rank));
    return rivals;
}

int BotUtils::GetNumOfWinnersInCards(const Deck& playerCards, const Deck& usedCards) {
    // From the ace down, own cards count until the first rank still with the other seats.
    int winners = 0;
    // Own ace and queen with the king used and the jack still out: the ace counts, the king is
    // passed over, the queen counts and the jack ends the loop, giving 2.
    for (int rank = RankValue(CardRankType::Ace); rank >= 0; --rank) {
        const auto r = static_cast<CardRankType>(rank);
        if (playerCards.HasRank(r))
            winners += playerCards.RankCount(r);
        else if (!usedCards.HasRank(r))
            break;
    }
    return winners;
}

Deck BotUtils::GetWinnersInCards(const Deck& cards, const DeckBySuit& usedCards) {
    Deck winners;
    for (CardSuitType suit : GameLogicHelper::GetAllSuits()) {
        // Guarantees that last holds a card when it is dereferenced below.
        if (!cards.HasSuit(suit)) continue;
        std::optional<Card> last;
        for (Card card : cards)
            if (card.Suit() == suit) last = card;
        const Deck& used = usedCards.GetSuit(suit);
        // Stays true for an ace, as no higher rank is left to check.
        bool allAboveUsed = true;
        for (int rank = RankValue(*last) + 1; rank <= RankValue(CardRankType::Ace); ++rank)
            allAboveUsed = allAboveUsed && used.HasRank(static_cast<CardRankType>(rank));
        if (allAboveUsed) winners.Add(*last);
    }
    return winners;
}

SuitCounts BotUtils::GetNumOfRivalLosersInPlayerCardsBySuit(const DeckBySuit& playerCards,
                                                            const DeckBySuit& usedCards) {
    SuitCounts losers{};
    for (CardSuitType suit : GameLogicHelper::GetAllSuits()) {
        // own[0] stands for the lowest card of the suit. Suits not held keep their 0.
        const Deck& own = playerCards.GetSuit(suit);
        if (own.Count() > 0)
            losers[static_cast<int>(suit)] = GetNumOfRivalLosersForCard(own[0], own, usedCards.GetSuit(suit));
    }
    return losers;
}

int BotUtils::GetRunningTotal(const GameLogic& game, const Player& player) {
    // Here Total already includes the latest round, so adding Round would count it twice.
    // Otherwise a finished total of 40 and 7 points in the running round give 47.
    if (game.ScoreIsLastFinishedRound()) return game.Score().GetScoreData(player.SeatType()).Total;
    const auto& finished = game.FinishedRoundScores();
    const int before = finished.empty() ? 0 : finished.back().GetScoreData(player.SeatType()).Total;
    return before + game.Score().GetScoreData(player.SeatType()).Round;
}

Card BotUtils::GetLowestCardIn(const Deck& cards) {
    RequireCards(cards);
    // Starting from the last card with a strict comparison means that on equal lowest ranks the
    // last card wins if it is one of them, else the earliest.
    Card lowest = cards[cards.Count() - 1];
    for (Card card : cards)
        if (card.Rank() < lowest.Rank()) lowest = card;
    return lowest;
}

Card BotUtils::GetBiggestCardIn(const Deck& cards) {
    RequireCards(cards);
    Card biggest = cards[cards.Count() - 1];
    for (Card card : cards)
        if (card.Rank() > biggest.Rank()) biggest = card;
    return biggest;
}

std::optional<Card> BotUtils::GetBiggestCardBellow(Card reference, const Deck& cards) {
    Card best = GetLowestCardIn(cards);
    // If even the lowest card is not below the reference, none is. Past this point best is always
    // below it and only climbs: from 3, 7 and jack with reference 9 it moves from 3 to 7. An empty
    // deck throws instead of returning nullopt.
    if (best.Rank() >= reference.Rank()) return std::nullopt;
    for (Card card : cards)
        if (card.Rank() > best.Rank() && card.Rank() < reference.Rank()) best = card;
    return best;
}

std::optional<Card> BotUtils::GetLowestCardGreaterThan(Card reference, const Deck& cards) {
    Card best = GetBiggestCardIn(cards);
    // The mirror case: from 4, 8 and queen with reference 6, best starts at the queen and comes
    // down to 8.
    if (best.Rank() <= reference.Rank()) return std::nullopt;
    for (Card card : cards)
        if (card.Rank() < best.Rank() && card.Rank() > reference.Rank()) best = card;
    return best;
}

float BotUtils::GetMeanRankValueOfCards(const Deck& cards) {
    // A two and an ace add up to 1 + 13 and average 7. Nothing here rejects an empty deck, so the
    // caller must pass a card.
    int sum = 0;
    for (Card card : cards) sum += RankValue(card) + 1;
    // Averaged in double, then narrowed: the scores compare equal means of equal suits exactly.
    return static_cast<float>(static_cast<double>(sum) / cards.Count());
}

}  // namespace HeartsBot
