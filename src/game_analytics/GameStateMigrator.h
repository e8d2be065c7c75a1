/*
 * Declares an importer that stores no values itself: it is bound to one record and one
 * configuration at construction, and its handlers write straight into that record. The public
 * calls work on the key table as a whole, while the protected handlers take one key at a time.
 */
#pragma once
// Takes the former iOS app's table options, goal score and seat names into a game record just created.

#include <string>

#include "game/record/GameConfig.h"
#include "game/record/GameState.h"
#include "game_analytics/ABaseIosMigrator.h"

namespace Hearts {

class GameStateMigrator : public ABaseIosMigrator {
public:
    static constexpr std::string_view MigrationKeyValue = "ios_gamestate_migrated";
    static constexpr std::string_view StartMessage = "Will now migrate game state from iOS";

    // These strings are looked up in data the old app has already saved, so a changed character
    // means the old value is no longer found.
    static constexpr std::string_view BACKGROUND_KEY = "hIntPrefBackgroundKey";
    static constexpr std::string_view CARD_FACE_KEY = "hIntPrefCardFaceKey";
    static constexpr std::string_view CARD_BACK_KEY = "hIntPrefCardBackKey";
    static constexpr std::string_view MATCH_FINAL_SCORE_KEY = "hIntPrefMatchScoreKey";
    // The text of a key does not tell its type: this one is imported as a bool.
    static constexpr std::string_view JACK_DIAMONDS_KEY = "hIntPrefJackDiamondsKey";
    static constexpr std::string_view SHOOT_MOON_KEY = "hIntPrefSTMKey";
    static constexpr std::string_view CONFIRM_CARD_SELECTION_KEY = "cljvnfvu4444";
    static constexpr std::string_view SLOW_ANIMATION_SPEED_KEY = "f66534ncncss";
    static constexpr std::string_view BOTTOM_PLAYER_NAME_KEY = "hIntBPN";
    static constexpr std::string_view LEFT_PLAYER_NAME_KEY = "hIntLPN";
    static constexpr std::string_view TOP_PLAYER_NAME_KEY = "hIntTPN";
    static constexpr std::string_view RIGHT_PLAYER_NAME_KEY = "hIntRPN";

    // Both are kept by reference: the importer lives no longer than the record it fills.
    GameStateMigrator(GameState& state, const GameConfig& config) : state_(state), config_(config) {}

    std::string_view MigrationKey() const override { return MigrationKeyValue; }
    bool HasData() override;
    void Migrate(bool deleteKey, bool force) override;
    std::string GetStateString() override;

protected:
    void OnMigrateIntKey(std::string_view key, std::optional<int> value) override;
    void OnMigrateBoolKey(std::string_view key, std::optional<bool> value) override;
    void OnMigrateStringKey(std::string_view key, const std::optional<std::string>& value) override;

private:
    // Sets GoalScore except for the largest int or an empty goal list, where it logs an error;
    // another index outside the list picks the first goal.
    void MigrateGoalScore(int value);

    GameState& state_;
    const GameConfig& config_;
};

}  // namespace Hearts
