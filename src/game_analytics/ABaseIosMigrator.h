#pragma once
// Base of the one-time importers of the former iOS app's stored values. Each importer reads its group of
// old keys from the shared old store, hands every value to its hooks and marks itself done in the keyed
// store; the old keys are read, never written. Off iOS the store is none and every key reads as absent.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/record/IRecordImporter.h"
#include "game_analytics/IiOSNativeSystemPreferences.h"

namespace Hearts {

class ABaseIosMigrator : public IRecordImporter {
public:
    // How an old key is read, migrated and shown. The old app kept doubles only for times in Unix
    // seconds, and shows them as dates; a "yyyyMMdd" text migrates as a string and shows as a date.
    enum class KeyKind { Int, Bool, String, Double, YyyyMmDdString };
    struct OldKey {
        std::string_view Key;
        std::string_view Label;
        KeyKind Kind;
    };

    // The old store; every importer's construction replaces it with the one for this platform.
    static inline std::shared_ptr<IiOSNativeSystemPreferences> PreferencesSystem;

    ABaseIosMigrator();
    ~ABaseIosMigrator() override = default;
    ABaseIosMigrator(const ABaseIosMigrator&) = delete;
    ABaseIosMigrator& operator=(const ABaseIosMigrator&) = delete;

    bool HasMigrated() const override;
    void ClearMigrationKey() override;

protected:
    virtual void OnMigrateDoubleKey(std::string_view, std::optional<double>) {}
    virtual void OnMigrateIntKey(std::string_view, std::optional<int>) {}
    virtual void OnMigrateBoolKey(std::string_view, std::optional<bool>) {}
    virtual void OnMigrateStringKey(std::string_view, const std::optional<std::string>&) {}

    static bool HasKey(std::string_view key);
    static std::optional<int> GetIntKey(std::string_view key);
    static std::optional<bool> GetBoolKey(std::string_view key);
    static std::optional<double> GetDoubleKey(std::string_view key);
    // The stored text (none when the store has none); empty text without a store.
    static std::optional<std::string> GetStringKey(std::string_view key);
    static void RemoveKey(std::string_view key);

    void MigrateIntKey(std::string_view key, bool deleteKey);
    void MigrateBoolKey(std::string_view key, bool deleteKey);
    void MigrateDoubleKey(std::string_view key, bool deleteKey);
    void MigrateStringKey(std::string_view key, bool deleteKey);
    // The typed migrate operation of the key's kind, when the store holds the key.
    void MigrateKey(const OldKey& key, bool deleteKey);

    static std::string DumpIntKey(std::string_view label, std::string_view key);
    static std::string DumpBoolKey(std::string_view label, std::string_view key);
    static std::string DumpStringKey(std::string_view label, std::string_view key);
    static std::string DumpDoubleTimeDateKey(std::string_view label, std::string_view key);
    static std::string DumpStringTimeDateKey(std::string_view label, std::string_view key);

    static bool HasAnyKey(std::span<const OldKey> keys);
    // Whether a run goes ahead: forced, or data and not yet done.
    bool ShouldMigrate(bool force);
    // Records the done key as the int 1, so that the import runs once.
    void MarkMigrated();
    // The common run of a record importer: the check, the start message, every held key in table order,
    // the done key.
    void MigrateTable(std::span<const OldKey> keys, std::string_view startMessage, bool deleteKey,
                      bool force);
    // "Has Data" and the done line, then a group per value type (an empty line, the type's name, one
    // dump line per key), each line ending in a line break.
    std::string StateString(std::string_view migratedTitle, std::span<const OldKey> dumped);
};

}  // namespace Hearts
