#include "game/record/GameConfig.h"

#include "Tarrow/Logging/Debug.h"
#include "platform/Files.h"

namespace Hearts {

GameConfig GameConfig::Parse(std::string_view json) {
    GameConfig config;
    const GameConfig defaults;
    // Reading appends to lists: start the goal scores empty so the asset's list replaces ours.
    config.GoalScores.clear();
    Tarrow::JsonSerializer().Populate(json, config);
    if (config.GoalScores.empty()) {
        Tarrow::Debug::LogError("GameConfig: no goal scores, using the standard ones");
        config.GoalScores = defaults.GoalScores;
        config.DefaulGoalScoreIndex = defaults.DefaulGoalScoreIndex;
    }
    if (config.DefaulGoalScoreIndex < 0 ||
        config.DefaulGoalScoreIndex >= static_cast<int>(config.GoalScores.size())) {
        Tarrow::Debug::LogError("GameConfig: goal score index " +
                                std::to_string(config.DefaulGoalScoreIndex) +
                                " is outside the list, using the first");
        config.DefaulGoalScoreIndex = 0;
    }
    // The serializer takes any number for an enumeration; a level the bots lack would go into the first
    // start's record, which the next start then refuses.
    const int difficulty = static_cast<int>(config.DefaultDifficulty);
    if (difficulty < 0 ||
        difficulty >= static_cast<int>(Tarrow::EnumTable<HeartsBot::BotDifficultyType>::Entries.size())) {
        Tarrow::Debug::LogError("GameConfig: difficulty level " + std::to_string(difficulty) +
                                " does not exist, using the standard one");
        config.DefaultDifficulty = defaults.DefaultDifficulty;
    }
    if (config.GameStateId.empty()) {
        Tarrow::Debug::LogError("GameConfig: empty GameStateId, using the standard key");
        config.GameStateId = defaults.GameStateId;
    }
    return config;
}

GameConfig GameConfig::Load(const std::string& path) {
    auto text = Platform::Files::ReadText(path);
    if (!text) {
        Tarrow::Debug::LogError("GameConfig: cannot read " + path + ", using the standard settings");
        return GameConfig();
    }
    try {
        return Parse(*text);
    } catch (const std::exception& error) {
        Tarrow::Debug::LogError("GameConfig: " + path + " is not a valid configuration (" + error.what() +
                                "), using the standard settings");
        return GameConfig();
    }
}

}  // namespace Hearts
