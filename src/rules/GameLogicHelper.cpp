/*
 * Supplies the fixed orders of suits, ranks and seats, the ordered deck, and the pass rule of a
 * round. The three lists are function-local statics, built on first use and returned by reference,
 * so callers share one copy. Pass targets are worked out in two steps: the round index picks a
 * direction, then the direction picks a neighbour in turn order.
 */
#include "rules/GameLogicHelper.h"

#include "rules/GameLogicException.h"

namespace HeartsLogic {

const std::array<CardSuitType, 4>& GameLogicHelper::GetAllSuits() {
    static const std::array<CardSuitType, 4> suits{CardSuitType::Clubs, CardSuitType::Diamonds, CardSuitType::Spades,
                                                   CardSuitType::Hearts};
    return suits;
}

const std::array<CardRankType, 13>& GameLogicHelper::GetAllRanks() {
    static const std::array<CardRankType, 13> ranks = [] {
        std::array<CardRankType, 13> all{};
        // Entry i holds the rank whose value is i, so the list ascends by enum value.
        for (int i = 0; i < 13; ++i) all[i] = static_cast<CardRankType>(i);
        return all;
    }();
    return ranks;
}

const std::array<PlayerSeatType, 4>& GameLogicHelper::GetAllSeats() {
    static const std::array<PlayerSeatType, 4> seats{PlayerSeatType::South, PlayerSeatType::West,
                                                     PlayerSeatType::North, PlayerSeatType::East};
    return seats;
}

Deck GameLogicHelper::CreateDeck() {
    Deck deck;
    for (int position = 0; position < Deck::CardsNum; ++position) deck.Add(Card::FromPosition(position));
    return deck;
}

PassDirection GameLogicHelper::GetPassDirection(int roundIndex) {
    // In C++ a negative index keeps its sign under % (-1 % 4 is -1), which would read outside the
    // cycle.
    if (roundIndex < 0) throw GameLogicException("Wrong circled round index!");
    static constexpr std::array<PassDirection, 4> cycle{PassDirection::Left, PassDirection::Right,
                                                        PassDirection::Front, PassDirection::NoPass};
    return cycle[roundIndex % 4];
}

// Empty means that the round has no pass. Round 5 gives 5 % 4 = 1, so Right, and South (0) then
// passes to seat (0 + 3) % 4 = 3, East.
std::optional<PlayerSeatType> GameLogicHelper::GetPassTarget(PlayerSeatType seat, int roundIndex) {
    switch (GetPassDirection(roundIndex)) {
        case PassDirection::Left: return GetLeftSeat(seat);
        case PassDirection::Right: return GetRightSeat(seat);
        case PassDirection::Front: return GetFrontSeat(seat);
        case PassDirection::NoPass: break;
    }
    return std::nullopt;
}

}  // namespace HeartsLogic
