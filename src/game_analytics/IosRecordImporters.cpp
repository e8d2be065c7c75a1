/*
 * Builds a new importer on each call and gives its ownership to the caller, who must keep the
 * record alive as long as the importer, since it holds just a reference.
 */
#include "game_analytics/IosRecordImporters.h"

#include "game_analytics/GameSettingsMigrator.h"
#include "game_analytics/GameStateMigrator.h"
#include "game_analytics/GameStatisticsMigrator.h"

namespace Hearts {

// The same holds for config, which the importer reads for the goal scores.
std::unique_ptr<IRecordImporter> IosRecordImporters::ForGameState(GameState& state, const GameConfig& config) {
    return std::make_unique<GameStateMigrator>(state, config);
}

std::unique_ptr<IRecordImporter> IosRecordImporters::ForStatistics(GameStateStatistics& statistics) {
    return std::make_unique<GameStatisticsMigrator>(statistics);
}

std::unique_ptr<IRecordImporter> IosRecordImporters::ForSettings(SettingsData& settings) {
    return std::make_unique<GameSettingsMigrator>(settings);
}

}  // namespace Hearts
