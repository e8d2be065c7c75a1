#pragma once
// The game's fixed settings, an asset record shipped under assets/config/. The member defaults here
// are the standard game, used as they stand when the asset cannot be read.

#include <string>
#include <tuple>
#include <vector>

#include "Tarrow/Configuration/ConfigurationRecordContracts.h"
#include "Tarrow/Configuration/LocalizationString.h"
#include "game/items/GameConfigItems.h"
#include "game/record/RulesJsonContracts.h"

namespace Hearts {

struct GameConfig {
    static constexpr std::string_view AssetFileName = "GameConfig.json";

    std::string GameStateId = "hearts_game_state";
    bool DefaultShootTheMoon = true;
    bool DefaultJackOfDiamonds = false;
    std::vector<int32_t> GoalScores{50, 75, 100, 150};
    int32_t DefaulGoalScoreIndex = 2;
    HeartsBot::BotDifficultyType DefaultDifficulty = HeartsBot::BotDifficultyType::Normal;
    GameConfigItems Items;
    // Default seat names, resolved to the current language when a new record is made.
    Tarrow::LocalizationString SouthPlayerName{"player_name_south"};
    Tarrow::LocalizationString WestPlayerName{"player_name_west"};
    Tarrow::LocalizationString NorthPlayerName{"player_name_north"};
    Tarrow::LocalizationString EastPlayerName{"player_name_east"};
    bool EnableMiniGameTutorial = false;
    bool EnableThemesTutorial = true;
    bool EnableUndoTutorial = true;

    // The asset at `path`; on a missing or unreadable file the error is logged and the defaults above
    // are returned. A goal-score index outside the list falls back to the first entry.
    static GameConfig Load(const std::string& path);
    static GameConfig Parse(std::string_view json);
};

}  // namespace Hearts

template <>
struct Tarrow::JsonContract<Hearts::GameConfig> {
    using S = Hearts::GameConfig;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("GameStateId", &S::GameStateId),
                               JsonField("DefaultShootTheMoon", &S::DefaultShootTheMoon),
                               JsonField("DefaultJackOfDiamonds", &S::DefaultJackOfDiamonds),
                               JsonField("GoalScores", &S::GoalScores),
                               JsonField("DefaulGoalScoreIndex", &S::DefaulGoalScoreIndex),
                               JsonField("DefaultDifficulty", &S::DefaultDifficulty),
                               JsonField("Items", &S::Items),
                               JsonField("SouthPlayerName", &S::SouthPlayerName),
                               JsonField("WestPlayerName", &S::WestPlayerName),
                               JsonField("NorthPlayerName", &S::NorthPlayerName),
                               JsonField("EastPlayerName", &S::EastPlayerName),
                               JsonField("EnableMiniGameTutorial", &S::EnableMiniGameTutorial),
                               JsonField("EnableThemesTutorial", &S::EnableThemesTutorial),
                               JsonField("EnableUndoTutorial", &S::EnableUndoTutorial));
    }
};
