/*
 * Imports the old counters by handing a key table to the base class and merging the values that
 * come back through OnMigrateIntKey. Counters are summed with what the record already holds, under
 * an overflow check, while the best score replaces the record's. A sum that does not fit leaves
 * its own counter as it was and does not stop the import.
 */
#include "game_analytics/GameStatisticsMigrator.h"

#include <array>

#include "Tarrow/Logging/Debug.h"

namespace Hearts {

using M = GameStatisticsMigrator;

namespace {

using Kind = ABaseIosMigrator::KeyKind;

// In import order; the two averages are read and not used.
constexpr std::array<ABaseIosMigrator::OldKey, 12> kKeys = {{
    {M::GAMES_ACCUMULATED_SCORE_KEY, "GAMES_ACCUMULATED_SCORE_KEY", Kind::Int},
    {M::GAMES_PLAYED_KEY, "GAMES_PLAYED_KEY", Kind::Int},
    {M::GAMES_WON_KEY, "GAMES_WON_KEY", Kind::Int},
    {M::GAMES_LOST_KEY, "GAMES_LOST_KEY", Kind::Int},
    {M::GAMES_BEST_SCORE_KEY, "GAMES_BEST_SCORE_KEY", Kind::Int},
    {M::GAMES_AVERAGE_SCORE_KEY, "GAMES_AVERAGE_SCORE_KEY", Kind::Int},
    {M::HANDS_ACCUMULATED_SCORE_KEY, "HANDS_ACCUMULATED_SCORE_KEY", Kind::Int},
    {M::HANDS_PLAYED_KEY, "HANDS_PLAYED_KEY", Kind::Int},
    {M::HANDS_AVERAGE_SCORE_KEY, "HANDS_AVERAGE_SCORE_KEY", Kind::Int},
    {M::MOON_SHOTS_KEY, "MOON_SHOTS_KEY", Kind::Int},
    {M::HEARTS_GOT_KEY, "HEARTS_GOT_KEY", Kind::Int},
    {M::QUEEN_OF_SPADES_GIVEN_KEY, "QUEEN_OF_SPADES_GIVEN_KEY", Kind::Int},
}};

// A sum that would leave the record's 32-bit counter is logged and not added.
void Add(std::int32_t& counter, int value, std::string_view key) {
    // The builtin stores the wrapped result even when it reports overflow, so it writes to a local
    // and the counter stays intact: 2147483647 plus 1 leaves 2147483647.
    std::int32_t sum = 0;
    if (__builtin_add_overflow(counter, value, &sum)) {
        Tarrow::Debug::LogError(std::string(key) + ": adding " + std::to_string(value) + " to " +
                                std::to_string(counter) + " overflows, the key is skipped");
        return;
    }
    counter = sum;
}

}  // namespace

bool GameStatisticsMigrator::HasData() {
    return HasAnyKey(kKeys);
}

void GameStatisticsMigrator::Migrate(bool deleteKey, bool force) {
    MigrateTable(kKeys, StartMessage, deleteKey, force);
}

// The whole table is passed, so the two averages are included here although the import drops them.
std::string GameStatisticsMigrator::GetStateString() {
    return StateString("Was Migrated", kKeys);
}

// Because counters are added to, a second call with the same key and value counts it twice: 10
// games played and a stored 5 make 15, then 20.
void GameStatisticsMigrator::OnMigrateIntKey(std::string_view key, std::optional<int> value) {
    if (!value) return;
    auto& s = statistics_;
    if (key == GAMES_ACCUMULATED_SCORE_KEY) Add(s.GamesScoreAccum, *value, key);
    else if (key == GAMES_PLAYED_KEY) Add(s.GamesPlayed, *value, key);
    else if (key == GAMES_WON_KEY) Add(s.GamesWon, *value, key);
    else if (key == GAMES_LOST_KEY) Add(s.GamesLost, *value, key);
    else if (key == GAMES_BEST_SCORE_KEY) s.BestGameScore = *value;
    else if (key == HANDS_ACCUMULATED_SCORE_KEY) Add(s.HandsScoreAccum, *value, key);
    else if (key == HANDS_PLAYED_KEY) Add(s.HandsPlayed, *value, key);
    else if (key == MOON_SHOTS_KEY) Add(s.ShootTheMoon, *value, key);
    else if (key == HEARTS_GOT_KEY) Add(s.HeartsCollected, *value, key);
    else if (key == QUEEN_OF_SPADES_GIVEN_KEY) Add(s.GaveQueenOfSpades, *value, key);
}

}  // namespace Hearts
