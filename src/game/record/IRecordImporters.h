#pragma once
// Makes the importers of a record just created. The importers live above the game, so the app's assembly
// fills the slot (Tarrow::ServiceLocator<IRecordImporters>); with the slot empty a new record imports
// nothing.

#include <memory>

#include "game/record/IRecordImporter.h"

namespace Hearts {

struct GameConfig;
class GameState;
struct GameStateStatistics;
struct SettingsData;

class IRecordImporters {
public:
    virtual ~IRecordImporters() = default;

    virtual std::unique_ptr<IRecordImporter> ForGameState(GameState& state, const GameConfig& config) = 0;
    virtual std::unique_ptr<IRecordImporter> ForStatistics(GameStateStatistics& statistics) = 0;
    virtual std::unique_ptr<IRecordImporter> ForSettings(SettingsData& settings) = 0;
};

}  // namespace Hearts
