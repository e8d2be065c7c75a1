/*
 * Runs the old sound switch through the base importer: the one-row key table goes to MigrateTable,
 * and the value arrives in OnMigrateBoolKey, which writes it to the settings record.
 */
#include "game_analytics/GameSettingsMigrator.h"

#include <array>

#include "Tarrow/Native/NotImplementedException.h"

namespace Hearts {

namespace {

constexpr std::array<ABaseIosMigrator::OldKey, 1> kKeys = {{
    {GameSettingsMigrator::SOUND_KEY, "SOUND_KEY", ABaseIosMigrator::KeyKind::Bool},
}};

}  // namespace

bool GameSettingsMigrator::HasData() {
    return HasAnyKey(kKeys);
}

void GameSettingsMigrator::Migrate(bool deleteKey, bool force) {
    MigrateTable(kKeys, StartMessage, deleteKey, force);
}

std::string GameSettingsMigrator::GetStateString() {
    throw Tarrow::NotImplementedException("GameSettingsMigrator::GetStateString");
}

// With no value, IsSound keeps what the record was created with.
void GameSettingsMigrator::OnMigrateBoolKey(std::string_view key, std::optional<bool> value) {
    if (value && key == SOUND_KEY) settings_.IsSound = *value;
}

}  // namespace Hearts
