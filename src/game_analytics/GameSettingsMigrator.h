#pragma once
// Takes the former iOS app's sound switch into a settings record just created.

#include "game/record/SettingsData.h"
#include "game_analytics/ABaseIosMigrator.h"

namespace Hearts {

class GameSettingsMigrator : public ABaseIosMigrator {
public:
    static constexpr std::string_view MigrationKeyValue = "ios_settings_migrated";
    static constexpr std::string_view StartMessage = "Will now migrate settings from iOS";
    static constexpr std::string_view SOUND_KEY = "hIntPrefSoundKey";

    // Kept by reference: the importer lives no longer than the record it fills.
    explicit GameSettingsMigrator(SettingsData& settings) : settings_(settings) {}

    std::string_view MigrationKey() const override { return MigrationKeyValue; }
    bool HasData() override;
    void Migrate(bool deleteKey, bool force) override;
    // This importer has no diagnostic text: always NotImplementedException.
    std::string GetStateString() override;

protected:
    void OnMigrateBoolKey(std::string_view key, std::optional<bool> value) override;

private:
    SettingsData& settings_;
};

}  // namespace Hearts
