#pragma once
// The score record of one round. Entries are made on demand, so reading a seat's entry through the
// non-const accessor changes the record; the const readers see a missing entry as all zero.

#include <array>

#include "rules/SeatMap.h"

namespace HeartsLogic {

class Player;

// One seat's entry (RoundScore::PlayerScore); defined outside so the record can hold it inline.
struct RoundScorePlayerScore {
    int Round = 0;
    int Total = 0;
    bool HadQueenOfSpades = false;
    bool HadJackOfDiamonds = false;
    bool QueenOfSpades = false;
    bool ShootTheMoon = false;
    bool JackOfDiamonds = false;

    bool operator==(const RoundScorePlayerScore&) const = default;
};

class RoundScore {
public:
    using PlayerScore = RoundScorePlayerScore;

    const SeatMap<PlayerScore>& Players() const { return players_; }
    SeatMap<PlayerScore>& Players() { return players_; }

    PlayerScore& GetScoreData(PlayerSeatType seat) { return players_.GetOrAdd(seat); }
    PlayerScore& GetScoreData(const Player& player);
    PlayerScore GetScoreData(PlayerSeatType seat) const;
    PlayerScore GetScoreData(const Player& player) const;

    // Ascending Total; equal totals keep the order South, West, North, East.
    std::array<PlayerSeatType, 4> GetSortedSeatsByTotal() const;
    // Lowest Total; ties go to South, then to the entry made first.
    PlayerSeatType GetPlayerWithLeastTotal() const;

    bool operator==(const RoundScore&) const = default;

private:
    SeatMap<PlayerScore> players_;
};

}  // namespace HeartsLogic
