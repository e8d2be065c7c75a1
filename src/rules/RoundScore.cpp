/*
 * Reads one round's score entries by seat or player and ranks the seats by Total. The const
 * readers return copies and do not create entries, so ranking leaves the record unchanged.
 */
#include "rules/RoundScore.h"

#include <algorithm>

#include "rules/GameLogicHelper.h"
#include "rules/Player.h"

namespace HeartsLogic {

RoundScore::PlayerScore& RoundScore::GetScoreData(const Player& player) { return GetScoreData(player.SeatType()); }

RoundScore::PlayerScore RoundScore::GetScoreData(PlayerSeatType seat) const {
    const PlayerScore* found = players_.Find(seat);
    return found ? *found : PlayerScore{};
}

RoundScore::PlayerScore RoundScore::GetScoreData(const Player& player) const {
    return GetScoreData(player.SeatType());
}

std::array<PlayerSeatType, 4> RoundScore::GetSortedSeatsByTotal() const {
    std::array<PlayerSeatType, 4> seats = GameLogicHelper::GetAllSeats();
    // The stable sort is what keeps tied seats in GetAllSeats order.
    std::stable_sort(seats.begin(), seats.end(), [this](PlayerSeatType a, PlayerSeatType b) {
        return GetScoreData(a).Total < GetScoreData(b).Total;
    });
    return seats;
}

PlayerSeatType RoundScore::GetPlayerWithLeastTotal() const {
    PlayerSeatType best = PlayerSeatType::South;
    // South counts as 0 when it has no entry, so another seat then needs a negative Total to
    // replace it.
    int bestTotal = GetScoreData(best).Total;
    for (const auto& [seat, score] : players_) {
        if (score.Total < bestTotal) {
            best = seat;
            bestTotal = score.Total;
        }
    }
    return best;
}

}  // namespace HeartsLogic
