#pragma once
// The importers of the former iOS app's game state, statistics and sound switch, for the records' slot.

#include "game/record/IRecordImporters.h"

namespace Hearts {

class IosRecordImporters : public IRecordImporters {
public:
    std::unique_ptr<IRecordImporter> ForGameState(GameState& state, const GameConfig& config) override;
    std::unique_ptr<IRecordImporter> ForStatistics(GameStateStatistics& statistics) override;
    std::unique_ptr<IRecordImporter> ForSettings(SettingsData& settings) override;
};

}  // namespace Hearts
