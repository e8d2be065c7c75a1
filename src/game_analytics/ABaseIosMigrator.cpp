/*
 * Moves values stored under old preference keys to their new place and describes the old state as
 * text. MigrateTable walks a table of OldKey entries, passes each key that is present to the
 * OnMigrate method for its kind, and then sets a marker in DataCache that stops later unforced
 * runs. StateString walks such a table too, but only reads and formats. Old values are reached
 * through PreferencesSystem, and without one the keys count as absent.
 */
#include "game_analytics/ABaseIosMigrator.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "game_analytics/FactoryPrefsIosSystem.h"
#include "game_analytics/IosMigrationUtility.h"

namespace Hearts {

using Tarrow::DebugColorHelper;
using Tarrow::TextFormat;

namespace {

constexpr std::string_view kNull = "null";

}  // namespace

ABaseIosMigrator::ABaseIosMigrator() {
    // The result may be null; the key helpers below test for that before each use.
    PreferencesSystem = FactoryPrefsIosSystem::CreatePrefsSystemForThisPlatform();
}

bool ABaseIosMigrator::HasMigrated() const {
    return Tarrow::DataCache::HasData(MigrationKey());
}

// With the marker gone, the next unforced MigrateTable runs again as long as HasData is true.
void ABaseIosMigrator::ClearMigrationKey() {
    Tarrow::DataCache::RemoveData(MigrationKey());
}

bool ABaseIosMigrator::HasKey(std::string_view key) {
    return PreferencesSystem && PreferencesSystem->HasKey(key);
}
std::optional<int> ABaseIosMigrator::GetIntKey(std::string_view key) {
    return PreferencesSystem ? PreferencesSystem->GetPreferenceInt(key) : std::nullopt;
}
std::optional<bool> ABaseIosMigrator::GetBoolKey(std::string_view key) {
    return PreferencesSystem ? PreferencesSystem->GetPreferenceBool(key) : std::nullopt;
}
std::optional<double> ABaseIosMigrator::GetDoubleKey(std::string_view key) {
    return PreferencesSystem ? PreferencesSystem->GetPreferenceDouble(key) : std::nullopt;
}
std::optional<std::string> ABaseIosMigrator::GetStringKey(std::string_view key) {
    // Without a preferences system this gives an empty string where the other getters give
    // nullopt, so a caller must test for empty text as well.
    return PreferencesSystem ? PreferencesSystem->GetPreferenceString(key) : std::string();
}

void ABaseIosMigrator::RemoveKey(std::string_view key) {
    if (!PreferencesSystem) return;
    PreferencesSystem->RemoveKey(key);
    Tarrow::Debug::Log(std::string(key) + " has been erased successfully");
}

// The value is handed over before the old key is erased, so if OnMigrateIntKey throws, the old
// value is still there. Called directly for an absent key, it passes on whatever GetIntKey gives,
// which may be nullopt. The other kinds follow the same order.
void ABaseIosMigrator::MigrateIntKey(std::string_view key, bool deleteKey) {
    OnMigrateIntKey(key, GetIntKey(key));
    if (deleteKey) RemoveKey(key);
    Tarrow::Debug::Log(std::string(key) + " has been migrated successfully");
}
void ABaseIosMigrator::MigrateBoolKey(std::string_view key, bool deleteKey) {
    OnMigrateBoolKey(key, GetBoolKey(key));
    if (deleteKey) RemoveKey(key);
    Tarrow::Debug::Log(std::string(key) + " has been migrated successfully");
}
void ABaseIosMigrator::MigrateDoubleKey(std::string_view key, bool deleteKey) {
    OnMigrateDoubleKey(key, GetDoubleKey(key));
    if (deleteKey) RemoveKey(key);
    Tarrow::Debug::Log(std::string(key) + " has been migrated successfully");
}
void ABaseIosMigrator::MigrateStringKey(std::string_view key, bool deleteKey) {
    OnMigrateStringKey(key, GetStringKey(key));
    if (deleteKey) RemoveKey(key);
    Tarrow::Debug::Log(std::string(key) + " has been migrated successfully");
}

void ABaseIosMigrator::MigrateKey(const OldKey& key, bool deleteKey) {
    // Absent keys are skipped, so the OnMigrate methods are not called for them from a table.
    if (!HasKey(key.Key)) return;
    switch (key.Kind) {
        case KeyKind::Int: MigrateIntKey(key.Key, deleteKey); break;
        case KeyKind::Bool: MigrateBoolKey(key.Key, deleteKey); break;
        case KeyKind::String:
        // A date string is migrated as plain text; its own kind matters only for the dump.
        case KeyKind::YyyyMmDdString: MigrateStringKey(key.Key, deleteKey); break;
        case KeyKind::Double: MigrateDoubleKey(key.Key, deleteKey); break;
    }
}

std::string ABaseIosMigrator::DumpIntKey(std::string_view label, std::string_view key) {
    const auto value = GetIntKey(key);
    return TextFormat::Format("{0}-> HasData {1}, Value: {2}", label, HasKey(key),
                              value ? DebugColorHelper::Yellow(std::to_string(*value)) : std::string(kNull));
}

std::string ABaseIosMigrator::DumpBoolKey(std::string_view label, std::string_view key) {
    const auto value = GetBoolKey(key);
    return TextFormat::Format("{0} -> HasData {1}, Value: {2}", label, HasKey(key),
                              value ? DebugColorHelper::Yellow(*value ? "True" : "False") : std::string(kNull));
}

std::string ABaseIosMigrator::DumpStringKey(std::string_view label, std::string_view key) {
    return TextFormat::Format("{0} -> HasData {1}, Value: {2}", label, HasKey(key), GetStringKey(key));
}

// Reads the number as Unix seconds, so 86400 is shown as 2 January 1970. A number that gives no
// date is logged and the value stays blank, as it does for an absent key.
std::string ABaseIosMigrator::DumpDoubleTimeDateKey(std::string_view label, std::string_view key) {
    std::string shown;
    if (const auto value = GetDoubleKey(key)) {
        if (const auto date = IosMigrationUtility::WholeSecondsFrom1970(*value))
            shown = DebugColorHelper::Yellow(date->ToIsoString());
        else
            Tarrow::Debug::LogError(TextFormat::Format("{0}: {1} is not a time in Unix seconds", key, *value));
    }
    return TextFormat::Format("{0} -> HasData {1}, Value: {2}", label, HasKey(key), shown);
}

std::string ABaseIosMigrator::DumpStringTimeDateKey(std::string_view label, std::string_view key) {
    std::string shown;
    const auto text = GetStringKey(key);
    // Covers both a missing value and the empty string GetStringKey may return; neither is parsed
    // or logged as an error.
    if (text && !text->empty()) {
        try {
            shown = DebugColorHelper::Yellow(IosMigrationUtility::ParseFromYyyyMmDd(*text).ToIsoString());
        } catch (const std::invalid_argument& error) {
            Tarrow::Debug::LogError(std::string(key) + ": " + error.what());
        }
    }
    return TextFormat::Format("{0} -> HasData {1}, Value: {2}", label, HasKey(key), shown);
}

bool ABaseIosMigrator::HasAnyKey(std::span<const OldKey> keys) {
    for (const OldKey& key : keys)
        if (HasKey(key.Key)) return true;
    return false;
}

// A forced run skips both tests, so it goes ahead even when the marker is already set.
bool ABaseIosMigrator::ShouldMigrate(bool force) {
    return force || (HasData() && !HasMigrated());
}

void ABaseIosMigrator::MarkMigrated() {
    // HasMigrated asks only whether the entry exists, so the stored 1 is never compared.
    Tarrow::DataCache::SaveInt(MigrationKey(), 1);
}

void ABaseIosMigrator::MigrateTable(std::span<const OldKey> keys, std::string_view startMessage,
                                    bool deleteKey, bool force) {
    if (!ShouldMigrate(force)) return;
    Tarrow::Debug::Log(startMessage);
    for (const OldKey& key : keys) MigrateKey(key, deleteKey);
    // Set only after the whole table is through. If a key throws midway, the next run starts from
    // the top: keys already erased are skipped by MigrateKey, and keys that were kept are migrated
    // again.
    MarkMigrated();
}

std::string ABaseIosMigrator::StateString(std::string_view migratedTitle, std::span<const OldKey> dumped) {
    std::string text = TextFormat::Format("Has Data: {0}\n", HasData());
    text += TextFormat::Format("{0}: {1}\n", migratedTitle, HasMigrated());
    // Starts empty so that the first entry gets a heading.
    std::optional<std::string_view> group;
    for (const OldKey& key : dumped) {
        std::string_view type;
        std::string line;
        switch (key.Kind) {
            case KeyKind::Int: type = "int"; line = DumpIntKey(key.Label, key.Key); break;
            case KeyKind::Bool: type = "bool"; line = DumpBoolKey(key.Label, key.Key); break;
            case KeyKind::String: type = "string"; line = DumpStringKey(key.Label, key.Key); break;
            // Shares the "string" type with plain strings, so both kinds stand under one heading.
            case KeyKind::YyyyMmDdString: type = "string"; line = DumpStringTimeDateKey(key.Label, key.Key); break;
            case KeyKind::Double: type = "double"; line = DumpDoubleTimeDateKey(key.Label, key.Key); break;
        }
        // A heading is written when the type differs from the entry before, so the table should be
        // ordered by type. Int, Int, String gives "int" with two lines and "string" with one; Int,
        // String, Int would print "int" twice.
        if (group != type) {
            text += "\n" + std::string(type) + "\n";
            group = type;
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace Hearts
