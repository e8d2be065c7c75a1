/*
 * Imports twelve old keys: kKeys lists each key with its type, the base class's MigrateTable is
 * given that table, and one handler for each type writes the value it receives into the game
 * record. A handler given no value returns at once, so the record keeps what it was created with.
 * Theme indexes pass through GameStateUtils first, and the goal score is looked up in the game
 * configuration.
 */
#include "game_analytics/GameStateMigrator.h"

#include <array>
#include <limits>

#include "Tarrow/Logging/Debug.h"
#include "game_analytics/GameStateUtils.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;
using M = GameStateMigrator;

namespace {

using Kind = ABaseIosMigrator::KeyKind;

// In import order.
constexpr std::array<ABaseIosMigrator::OldKey, 12> kKeys = {{
    {M::BACKGROUND_KEY, "BACKGROUND_KEY", Kind::Int},
    {M::CARD_FACE_KEY, "CARD_FACE_KEY", Kind::Int},
    {M::CARD_BACK_KEY, "CARD_BACK_KEY", Kind::Int},
    {M::MATCH_FINAL_SCORE_KEY, "MATCH_FINAL_SCORE_KEY", Kind::Int},
    {M::JACK_DIAMONDS_KEY, "JACK_DIAMONDS_KEY", Kind::Bool},
    {M::SHOOT_MOON_KEY, "SHOOT_MOON_KEY", Kind::Bool},
    {M::CONFIRM_CARD_SELECTION_KEY, "CONFIRM_CARD_SELECTION_KEY", Kind::Bool},
    {M::SLOW_ANIMATION_SPEED_KEY, "SLOW_ANIMATION_SPEED_KEY", Kind::Bool},
    {M::BOTTOM_PLAYER_NAME_KEY, "BOTTOM_PLAYER_NAME_KEY", Kind::String},
    {M::LEFT_PLAYER_NAME_KEY, "LEFT_PLAYER_NAME_KEY", Kind::String},
    {M::TOP_PLAYER_NAME_KEY, "TOP_PLAYER_NAME_KEY", Kind::String},
    {M::RIGHT_PLAYER_NAME_KEY, "RIGHT_PLAYER_NAME_KEY", Kind::String},
}};

// The diagnostic text leaves out the card-confirmation and slow-animation switches.
constexpr std::array<ABaseIosMigrator::OldKey, 10> kDumped = {
    kKeys[0], kKeys[1], kKeys[2], kKeys[3], kKeys[4], kKeys[5], kKeys[8], kKeys[9], kKeys[10], kKeys[11],
};

// An empty id means the index was in no table; the record's own item then stays, so an unknown
// index does not blank a theme.
void SetUnlessEmpty(std::optional<std::string>& item, std::string id) {
    if (!id.empty()) item = std::move(id);
}

}  // namespace

bool GameStateMigrator::HasData() {
    return HasAnyKey(kKeys);
}

void GameStateMigrator::Migrate(bool deleteKey, bool force) {
    MigrateTable(kKeys, StartMessage, deleteKey, force);
}

// kDumped picks rows of kKeys by position, 0 to 5 and 8 to 11, so a row inserted into kKeys shifts
// what is printed.
std::string GameStateMigrator::GetStateString() {
    return StateString("Was Migrated", kDumped);
}

// For example, card face 2 becomes item_cardface_group3, while 6 gives an empty id and leaves
// CardFaceItem alone.
void GameStateMigrator::OnMigrateIntKey(std::string_view key, std::optional<int> value) {
    if (!value) return;
    if (key == BACKGROUND_KEY)
        SetUnlessEmpty(state_.BackgroundItem, GameStateUtils::ConvertIOSBackgroundIndexToItemId(*value));
    else if (key == CARD_FACE_KEY)
        SetUnlessEmpty(state_.CardFaceItem, GameStateUtils::ConvertIosCardFaceIndexToItemId(*value));
    else if (key == CARD_BACK_KEY)
        SetUnlessEmpty(state_.CardBackItem, GameStateUtils::ConvertIOSCardBackIndexToItemId(*value));
    else if (key == MATCH_FINAL_SCORE_KEY)
        MigrateGoalScore(*value);
}

// The old app stored the goal score's index less one.
void GameStateMigrator::MigrateGoalScore(int value) {
    const auto& goals = config_.GoalScores;
    // The largest int has to be turned away before value + 1 below, since signed overflow is
    // undefined.
    if (value == std::numeric_limits<int>::max()) {
        Tarrow::Debug::LogError(std::string(MATCH_FINAL_SCORE_KEY) + ": " + std::to_string(value) +
                                " is no goal score index, the key is skipped");
        return;
    }
    // Both outcomes of the lookup below read an element, and front() of an empty list is
    // undefined.
    if (goals.empty()) {
        Tarrow::Debug::LogError("The game configuration lists no goal scores; " +
                                std::string(MATCH_FINAL_SCORE_KEY) + " is skipped");
        return;
    }
    // A stored -1 gives goals[0] and 0 gives goals[1]; with four goals, a stored 3 gives index 4,
    // which is past the end, so goals[0] is used.
    const int index = value + 1;
    state_.GoalScore = index >= 0 && index < static_cast<int>(goals.size()) ? goals[static_cast<std::size_t>(index)]
                                                                            : goals.front();
}

void GameStateMigrator::OnMigrateBoolKey(std::string_view key, std::optional<bool> value) {
    if (!value) return;
    if (key == JACK_DIAMONDS_KEY)
        state_.JackOfDiamonds = *value;
    else if (key == SHOOT_MOON_KEY)
        state_.ShootTheMoon = *value;
    else if (key == CONFIRM_CARD_SELECTION_KEY)
        state_.ConfirmCardSelection = *value;
    else if (key == SLOW_ANIMATION_SPEED_KEY)
        state_.SlowCardAnimation = *value;
}

// Seats go by screen position: bottom is South, left West, top North and right East. An empty
// string still counts as a value and is passed on as the name.
void GameStateMigrator::OnMigrateStringKey(std::string_view key, const std::optional<std::string>& value) {
    if (!value) return;
    if (key == BOTTOM_PLAYER_NAME_KEY)
        state_.SetPlayerName(PlayerSeatType::South, *value);
    else if (key == LEFT_PLAYER_NAME_KEY)
        state_.SetPlayerName(PlayerSeatType::West, *value);
    else if (key == TOP_PLAYER_NAME_KEY)
        state_.SetPlayerName(PlayerSeatType::North, *value);
    else if (key == RIGHT_PLAYER_NAME_KEY)
        state_.SetPlayerName(PlayerSeatType::East, *value);
}

}  // namespace Hearts
