/*
 * Declares the importer for the old counters, which keeps a reference to the statistics it adds to
 * and has no other state. Its keys are all integers, so of the typed handlers it overrides just
 * the one for ints.
 */
#pragma once
// Adds the former iOS app's statistics to those of a game record just created.

#include "game/record/GameStateStatistics.h"
#include "game_analytics/ABaseIosMigrator.h"

namespace Hearts {

class GameStatisticsMigrator : public ABaseIosMigrator {
public:
    static constexpr std::string_view MigrationKeyValue = "ios_gamestats_migrated";
    static constexpr std::string_view StartMessage = "Will now migrate game stats from iOS";

    // The values are the old store's own key names and must stay exactly as they are; the
    // constant's name serves as the label beside each in the key table.
    static constexpr std::string_view GAMES_ACCUMULATED_SCORE_KEY = "hsGAccS";
    static constexpr std::string_view GAMES_PLAYED_KEY = "hsGPK";
    static constexpr std::string_view GAMES_WON_KEY = "hsGWK";
    static constexpr std::string_view GAMES_LOST_KEY = "hsGLK";
    static constexpr std::string_view GAMES_BEST_SCORE_KEY = "hsGBS";
    static constexpr std::string_view GAMES_AVERAGE_SCORE_KEY = "hsGAS";
    static constexpr std::string_view HANDS_ACCUMULATED_SCORE_KEY = "hsHAccS";
    static constexpr std::string_view HANDS_PLAYED_KEY = "hsHPK";
    static constexpr std::string_view HANDS_AVERAGE_SCORE_KEY = "hsHAS";
    static constexpr std::string_view MOON_SHOTS_KEY = "hsMS";
    static constexpr std::string_view HEARTS_GOT_KEY = "hsHG";
    static constexpr std::string_view QUEEN_OF_SPADES_GIVEN_KEY = "hsQSG";

    // Kept by reference: the importer lives no longer than the record it fills.
    explicit GameStatisticsMigrator(GameStateStatistics& statistics) : statistics_(statistics) {}

    std::string_view MigrationKey() const override { return MigrationKeyValue; }
    bool HasData() override;
    void Migrate(bool deleteKey, bool force) override;
    std::string GetStateString() override;

protected:
    // No value leaves the record untouched, and a key without a counter of its own is ignored.
    void OnMigrateIntKey(std::string_view key, std::optional<int> value) override;

private:
    GameStateStatistics& statistics_;
};

}  // namespace Hearts
