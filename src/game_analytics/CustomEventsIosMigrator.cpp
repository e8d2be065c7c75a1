/*
 * Imports old engagement counters, two dates and the names of events already sent into the custom
 * event library. Migrate is the entry point: it hands each held key to the base class, which reads
 * it and calls the hook for its type here, and the hook writes into the library. Counters are
 * added to what the library holds, dates replace it, and names are merged without duplicates. The
 * library is saved after all the groups, and only then is the import marked done. A value that
 * cannot be used is logged and skipped without stopping the rest.
 */
#include "game_analytics/CustomEventsIosMigrator.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CustomEventLib/Data.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "game_analytics/IosMigrationUtility.h"

namespace Hearts {

using Tarrow::Debug;
using Tarrow::TextFormat;
using Tarrow::CustomEvents::CustomEventTrigger;
using M = CustomEventsIosMigrator;

namespace {

using Kind = ABaseIosMigrator::KeyKind;

// The kind decides which typed read and which hook a key goes through. A key added here also needs
// a branch in OnMigrateIntKey, or its value is logged and then dropped.
constexpr std::array<ABaseIosMigrator::OldKey, 5> kIntKeys = {{
    {M::NUM_OPENS_KEY, "NUM_OPENS_KEY", Kind::Int},
    {M::NUM_DAYS_PLAYED_KEY, "NUM_DAYS_PLAYED_KEY", Kind::Int},
    {M::MINUTES_PLAYED_KEY, "MINUTES_PLAYED_KEY", Kind::Int},
    {M::NUM_GAMES_STARTED_KEY, "NUM_GAMES_STARTED_KEY", Kind::Int},
    {M::NUM_GAMES_ENDED_KEY, "NUM_GAMES_ENDED_KEY", Kind::Int},
}};
constexpr ABaseIosMigrator::OldKey kInstallationKey{M::INSTALATION_DATE_KEY, "INSTALATION_DATE_KEY",
                                                    Kind::Double};
// Stored as text, so it arrives in the string hook and not in the double hook as the installation
// date does.
constexpr ABaseIosMigrator::OldKey kLastDayKey{M::LAST_DAY_OPENED_KEY, "LAST_DAY_OPENED_KEY",
                                               Kind::YyyyMmDdString};
constexpr std::array<ABaseIosMigrator::OldKey, 7> kDumped = {
    kIntKeys[0], kIntKeys[1], kIntKeys[2], kIntKeys[3], kIntKeys[4], kInstallationKey, kLastDayKey,
};

constexpr int kSecondsPerMinute = 60;

}  // namespace

// The importer keeps a plain pointer to the library, so the library must outlive it. A second call
// returns early, even when it passes a different library.
void CustomEventsIosMigrator::Initialize(Tarrow::CustomEvents::ICustomEventLibIosMig& library) {
    if (instance_) return;
    instance_ = std::make_unique<CustomEventsIosMigrator>(&library);
    Debug::LogFormat("Migration Native iOS Events - Initialized: Has Migrated: {0}", instance_->HasData());
}

bool CustomEventsIosMigrator::HasData() {
    // The sent event names are a list and have no entry in the key table, so they are checked
    // separately. A store that holds nothing but those names still counts as having data.
    return HasAnyKey(kDumped) || HasKey(DISPATCHED_CUSTOM_EVENTS);
}

// A forced run skips the done check, and since counters are added, forcing a second import while
// the old keys remain counts them twice. Dates and names come out the same when repeated.
void CustomEventsIosMigrator::Migrate(bool deleteKey, bool force) {
    if (!ShouldMigrate(force)) return;
    Debug::Log("Try Migrate Custom Events ");
    if (HasKey(DISPATCHED_CUSTOM_EVENTS)) MigrateDispatchedEvents();
    Debug::Log("Try Migrate Int Keys");
    for (const OldKey& key : kIntKeys) MigrateKey(key, deleteKey);
    Debug::Log("Try Migrate Installation Data");
    MigrateKey(kInstallationKey, deleteKey);
    Debug::Log("Try Migrate LastDay");
    MigrateKey(kLastDayKey, deleteKey);
    if (CustomEventsInstance) CustomEventsInstance->Save();
    // Comes last, so a run that is broken off by an exception is not recorded as done.
    MarkMigrated();
}

void CustomEventsIosMigrator::MigrateDispatchedEvents() {
    if (!PreferencesSystem) return;
    const auto names = PreferencesSystem->GetDispatchedCustomEvents();
    if (!names || names->empty()) return;
    for (const std::string& name : *names) {
        if (CustomEventsInstance) {
            auto& sent = CustomEventsInstance->GetData().TriggeredConditions;
            // A name that is already listed is left alone, so repeated names in the old list or a
            // second run add no duplicates.
            if (std::ranges::find(sent, name) == sent.end()) sent.push_back(name);
        }
        Debug::Log(name);
    }
    Debug::Log("Custom Events has been migrated successfully");
}

void CustomEventsIosMigrator::OnMigrateIntKey(std::string_view key, std::optional<int> value) {
    if (!value) return;
    Debug::LogFormat("Migrated int key: {0} with value: {1}", key, *value);
    if (!CustomEventsInstance) return;
    // Widened to 64 bits before the arithmetic below, which could overflow an int: 35791395
    // minutes are 2147483700 seconds, just above the int limit of 2147483647. Increase then
    // rejects such an amount. Of the ordinary cases, 12 days played add 11 and 45 minutes add 2700
    // seconds.
    const std::int64_t v = *value;
    if (key == NUM_OPENS_KEY)
        Increase(CustomEventTrigger::StartSession, v, "StartSession Incremented with {0}", key);
    else if (key == NUM_DAYS_PLAYED_KEY)
        // The old app counted the first day, which a new record already holds.
        Increase(CustomEventTrigger::DailySession, v - 1, "DailySession Incremented with {0}", key);
    else if (key == MINUTES_PLAYED_KEY)
        Increase(CustomEventTrigger::SecondsPlayed, v * kSecondsPerMinute, "Minutes Incremented with {0}", key);
    else if (key == NUM_GAMES_STARTED_KEY)
        Increase(CustomEventTrigger::StartGame, v, "StartGame Incremented with {0}", key);
    else if (key == NUM_GAMES_ENDED_KEY)
        Increase(CustomEventTrigger::EndGame, v, "EndGame Incremented with {0}", key);
}

// The library counts in ints: an amount outside them (from a value at the int limit) is logged and the
// key skipped.
void CustomEventsIosMigrator::Increase(CustomEventTrigger trigger, std::int64_t amount,
                                       std::string_view logFormat, std::string_view key) {
    // Must come before the cast to int further down, which would otherwise turn a too large amount
    // into a wrong count. The caller has already made sure that the library is present.
    if (amount < std::numeric_limits<int>::min() || amount > std::numeric_limits<int>::max()) {
        Debug::LogError(TextFormat::Format("{0}: the amount {1} does not fit a counter step, the key is skipped",
                                           key, amount));
        return;
    }
    // The minutes line shows the old minutes, the others the amount added.
    Debug::LogFormat(logFormat, trigger == CustomEventTrigger::SecondsPlayed ? amount / kSecondsPerMinute
                                                                              : amount);
    CustomEventsInstance->IncreaseEvent(trigger, static_cast<int>(amount), false);
}

void CustomEventsIosMigrator::OnMigrateDoubleKey(std::string_view key, std::optional<double> value) {
    if (!value) return;
    Debug::LogFormat("Migrated double key: {0} with value: {1}", key, *value);
    if (!CustomEventsInstance || key != INSTALATION_DATE_KEY) return;
    // Whole 64-bit seconds: a time after January 2038 stays right.
    const auto date = IosMigrationUtility::WholeSecondsFrom1970(*value);
    if (!date) {
        Debug::LogError(TextFormat::Format("{0}: {1} is not a time in Unix seconds, the key is skipped", key,
                                           *value));
        return;
    }
    // Assigned, not merged: the imported date replaces the one in the record. When the conversion
    // fails, the earlier return leaves the record's date as it was.
    CustomEventsInstance->GetData().InstalationDate = *date;
}

void CustomEventsIosMigrator::OnMigrateStringKey(std::string_view key, const std::optional<std::string>& value) {
    // Logged before the checks, so an absent value also leaves a line, with empty text after "with
    // value:".
    Debug::Log("Migrated string key: " + std::string(key) + " with value: " + value.value_or(""));
    if (!CustomEventsInstance || !value || value->empty() || key != LAST_DAY_OPENED_KEY) return;
    // A text in another form is skipped; the rest of the import still finishes and is marked done, so a
    // later start does not add the counters again.
    try {
        // Expects eight digits such as "20240307" for 7 March 2024. The assignment happens only
        // after a successful parse, so a bad text leaves the old time stamp in place.
        CustomEventsInstance->GetData().DailySessionTimeStamp = IosMigrationUtility::ParseFromYyyyMmDd(*value);
    } catch (const std::invalid_argument& error) {
        Debug::LogError(std::string(key) + ": " + error.what() + ", the key is skipped");
    }
}

std::string CustomEventsIosMigrator::GetStateString() {
    std::string text = StateString("Has Migrated", kDumped);
    text += "\nOld System Triggered Events:\n";
    if (!PreferencesSystem) return text + "No events dispatched\n";
    // The names are read from the old store and not from the library, so the list shows what there
    // was to import, whether or not the import has run.
    if (const auto names = PreferencesSystem->GetDispatchedCustomEvents())
        for (const std::string& name : *names) text += name + "\n";
    return text;
}

}  // namespace Hearts
