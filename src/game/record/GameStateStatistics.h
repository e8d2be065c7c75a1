/*
 * Holds running counters and sums, derives ratios from them on demand, and lists the members for
 * JSON. GameStatistics raises the values after rounds and games; averages are not stored, so they
 * cannot drift from the sums.
 */
#pragma once
// The human player's lifetime statistics, kept in the game record.

#include <cstdint>
#include <tuple>

#include "Tarrow/Serialization/JsonField.h"

namespace Hearts {

struct GameStateStatistics {
    int32_t GamesPlayed = 0;
    int32_t GamesWon = 0;
    int32_t GamesLost = 0;
    int32_t GamesScoreAccum = 0;
    // The lowest final total so far, as GameStatistics keeps the minimum. It means nothing while
    // GamesPlayed is 0.
    int32_t BestGameScore = 0;
    int32_t ShootTheMoon = 0;
    int32_t CollectedQueenOfSpades = 0;
    int32_t GaveQueenOfSpades = 0;
    int32_t HeartsCollected = 0;
    int32_t HandsScoreAccum = 0;
    int32_t HandsPlayed = 0;

    // Fractions and averages for the statistics screen; 0 before anything was played.
    float GetGamesWonPercent() const { return Ratio(GamesWon, GamesPlayed); }
    float GetGamesLostPercent() const { return Ratio(GamesLost, GamesPlayed); }
    float GetAverageGameScore() const { return Ratio(GamesScoreAccum, GamesPlayed); }
    float GetAverageHandScore() const { return Ratio(HandsScoreAccum, HandsPlayed); }

    bool operator==(const GameStateStatistics&) const = default;

private:
    // The casts prevent integer division: 3 of 4 gives 0.75, not 0. The result is a fraction, so a
    // screen showing percent has to multiply by 100. The zero test keeps a fresh record from
    // dividing by zero.
    static float Ratio(int32_t part, int32_t whole) {
        return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
    }
};

}  // namespace Hearts

template <>
struct Tarrow::JsonContract<Hearts::GameStateStatistics> {
    using S = Hearts::GameStateStatistics;
    // These strings are the keys in saved records. Renaming one leaves the value stored under the
    // former key unread.
    static constexpr auto Members() {
        return std::make_tuple(
            JsonField("games_played", &S::GamesPlayed), JsonField("games_won", &S::GamesWon),
            JsonField("games_lost", &S::GamesLost), JsonField("games_score_accum", &S::GamesScoreAccum),
            JsonField("best_game_score", &S::BestGameScore), JsonField("shoot_the_moon", &S::ShootTheMoon),
            JsonField("collected_queen_of_spades", &S::CollectedQueenOfSpades),
            JsonField("gave_queen_of_spades", &S::GaveQueenOfSpades),
            JsonField("hearts_collected", &S::HeartsCollected),
            JsonField("hands_score_accum", &S::HandsScoreAccum), JsonField("hands_played", &S::HandsPlayed));
    }
};
