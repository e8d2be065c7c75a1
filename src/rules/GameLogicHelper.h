#pragma once
// Card and seat functions shared by the rules engine, the computer players and the game scene.

#include <array>
#include <optional>
#include <span>

#include "rules/Card.h"
#include "rules/Deck.h"
#include "rules/PlayerSeatType.h"

namespace HeartsLogic {

class GameLogicHelper {
public:
    static const std::array<CardSuitType, 4>& GetAllSuits();
    static const std::array<CardRankType, 13>& GetAllRanks();
    static const std::array<PlayerSeatType, 4>& GetAllSeats();

    // Clubs, diamonds, spades, hearts; ranks ascending within each suit.
    static Deck CreateDeck();
    static Deck ToDeck(std::span<const Card> cards) { return Deck(cards); }

    static constexpr PlayerSeatType GetLeftSeat(PlayerSeatType seat) { return Offset(seat, 1); }
    static constexpr PlayerSeatType GetFrontSeat(PlayerSeatType seat) { return Offset(seat, 2); }
    static constexpr PlayerSeatType GetRightSeat(PlayerSeatType seat) { return Offset(seat, 3); }

    // Round index = finished rounds: left, right, across, no pass, and again.
    static PassDirection GetPassDirection(int roundIndex);
    static std::optional<PlayerSeatType> GetPassTarget(PlayerSeatType seat, int roundIndex);
    static bool IsPassAvailable(int roundIndex) { return GetPassDirection(roundIndex) != PassDirection::NoPass; }

private:
    static constexpr PlayerSeatType Offset(PlayerSeatType seat, int by) {
        return SeatFromIndex((SeatIndex(seat) + by) % NumSeats);
    }
};

}  // namespace HeartsLogic
