/*
 * Compares the stored version with the running one, sets the launch type and, when they differ,
 * appends the running version to the history. The two histories are parallel lists in which the
 * same index means the same version, so they are loaded, checked and replaced together. On a
 * launch with an unchanged version they stay unloaded until someone asks for them.
 */
#include "Tarrow/Modules/InstallationInfo/InfoProvider.h"

#include <stdexcept>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InstallationInfo/FirstInstallationTimeMigrator.h"
#include "Tarrow/Serialization/JsonSerializer.h"
#include "Tarrow/Time/TimeHelper.h"

namespace Tarrow::Modules::InstallationInfo {

InfoProvider::InfoProvider(VersionNumber emulatedFirstVersion, std::string appVersionText, HasKeyFunc hasKey,
                           LoadStringFunc loadString, SaveStringFunc saveString)
    : hasKey_(std::move(hasKey)), loadString_(std::move(loadString)), saveString_(std::move(saveString)) {
    try {
        Decide(emulatedFirstVersion, appVersionText);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("InstallationInfo: ") + e.what() +
                        "; the launch counts as Normal and nothing is stored");
        launchType_ = LaunchTypes::Normal;
        // Empty lists rather than unset ones, so that VersionHistory does not go back to the store
        // after a failed start.
        versionHistory_.emplace();
        firstRunHistory_.emplace();
    }
}

std::optional<VersionNumber> InfoProvider::CurrentVersion(std::string_view appVersionText) {
    return VersionNumber::Parse(appVersionText);
}

void InfoProvider::Decide(const VersionNumber& emulatedFirstVersion, const std::string& appVersionText) {
    const auto current = CurrentVersion(appVersionText);
    if (!current) throw std::runtime_error("the app version \"" + appVersionText + "\" is not a version");

    // Everything is read and checked before anything is written.
    bool migrated = false;
    std::optional<VersionNumber> stored;
    // Without a stored version this is either a new installation or one older than the history. A
    // date from the migrator means the latter, and the history then starts with the emulated
    // version at that date.
    if (!hasKey_(InstalledVersionKey)) {
        DateTime installedAt;
        if (FirstInstallationTimeMigrator::MigrateInstallationTime(installedAt)) {
            versionHistory_ = std::vector<VersionNumber>{emulatedFirstVersion};
            firstRunHistory_ = std::vector<DateTime>{installedAt};
            stored = emulatedFirstVersion;
            migrated = true;
        }
    } else {
        const std::string text = loadString_(InstalledVersionKey).value_or(std::string());
        stored = VersionNumber::Parse(text);
        if (!stored) throw std::runtime_error("the stored version \"" + text + "\" is not a version");
    }

    // Absent history keys load as empty lists, so a new installation ends with one entry.
    // Histories that exist without an installed version are kept and added to.
    if (!stored) {
        LoadHistories();
        launchType_ = LaunchTypes::FirstLaunch;
        RecordCurrentVersion(*current);
        return;
    }
    // Must come before the first save, so a damaged history raises while the store is still
    // untouched. A migrated history is already in memory, and loading would replace it.
    if (!migrated && *stored != *current) LoadHistories();
    if (migrated) saveString_(InstalledVersionKey, emulatedFirstVersion.ToString());
    if (*stored == *current) {
        launchType_ = LaunchTypes::Normal;
        return;
    }
    // A migrated installation takes this path too: emulated 0.0.1 against a running 2.3.0 gives
    // Updated and the history 0.0.1, 2.3.0.
    launchType_ = *current > *stored ? LaunchTypes::Updated : LaunchTypes::Downgraded;
    RecordCurrentVersion(*current);
}

// Both lists are parsed into locals and assigned only after the length check, so a failure leaves
// the members as they were.
void InfoProvider::LoadHistories() {
    auto load = [this](std::string_view key) { return loadString_(key).value_or("[]"); };
    auto versions = ReadVersionHistory(load(VersionHistoryKey));
    auto firstRuns = ReadFirstRunHistory(load(FirstRunHistoryKey));
    if (versions.size() != firstRuns.size())
        throw std::runtime_error("the stored histories differ in length (" + std::to_string(versions.size()) +
                                 " versions, " + std::to_string(firstRuns.size()) + " first runs)");
    versionHistory_ = std::move(versions);
    firstRunHistory_ = std::move(firstRuns);
}

// Both histories must hold a value before this is called, since they are dereferenced unchecked.
// Each save writes the complete list, not just the new entry.
void InfoProvider::RecordCurrentVersion(const VersionNumber& current) {
    saveString_(InstalledVersionKey, current.ToString());
    versionHistory_->push_back(current);
    saveString_(VersionHistoryKey, WriteVersionHistory(*versionHistory_));
    firstRunHistory_->push_back(DateTime::UtcNow());
    saveString_(FirstRunHistoryKey, WriteFirstRunHistory(*firstRunHistory_));
}

// Loads on first use, which matters after a launch with an unchanged version. A failed load leaves
// both lists empty but set, so the error is logged once and not on every call. The reference
// points into this object and lives no longer than it does.
const std::vector<VersionNumber>& InfoProvider::VersionHistory() {
    if (!versionHistory_) {
        try {
            LoadHistories();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("InstallationInfo: ") + e.what() + "; the history is shown empty");
            versionHistory_.emplace();
            firstRunHistory_.emplace();
        }
    }
    return *versionHistory_;
}

const std::vector<DateTime>& InfoProvider::FirstRunHistory() {
    // Called for its side effect: it fills both lists, so the dereference below always finds a
    // value.
    VersionHistory();
    return *firstRunHistory_;
}

std::string InfoProvider::WriteVersionHistory(const std::vector<VersionNumber>& history) {
    JsonSerializer::Json array = JsonSerializer::Json::array();
    for (const auto& version : history) array.push_back(version.ToString());
    return JsonSerializer::Print(array, false);
}

std::string InfoProvider::WriteFirstRunHistory(const std::vector<DateTime>& history) {
    JsonSerializer::Json array = JsonSerializer::Json::array();
    for (const auto& date : history) array.push_back(TimeHelper::ToUnixTime(date));
    return JsonSerializer::Print(array, false);
}

// One bad entry rejects the whole list. Skipping it would shift the later entries against their
// first-run times.
std::vector<VersionNumber> InfoProvider::ReadVersionHistory(std::string_view json) {
    const auto array = JsonSerializer::Parse(json);
    if (!array.is_array()) throw std::runtime_error("the version history is not a list");
    std::vector<VersionNumber> history;
    for (const auto& entry : array) {
        // The type is tested first because get<std::string>() on a number raises the JSON
        // library's own error instead of the message below.
        auto version = entry.is_string() ? VersionNumber::Parse(entry.get<std::string>()) : std::nullopt;
        if (!version) throw std::runtime_error("the version history holds " + entry.dump() + ", not a version");
        history.push_back(*version);
    }
    return history;
}

std::vector<DateTime> InfoProvider::ReadFirstRunHistory(std::string_view json) {
    const auto array = JsonSerializer::Parse(json);
    if (!array.is_array()) throw std::runtime_error("the first-run history is not a list");
    std::vector<DateTime> history;
    for (const auto& entry : array) {
        // This test accepts signed and unsigned integers but no fractions. Unsigned values get a
        // further limit because anything above INT64_MAX, such as 2^63, would turn negative in the
        // conversion to int64_t.
        if (!entry.is_number_integer())
            throw std::runtime_error("the first-run history holds " + entry.dump() + ", not a time");
        // A time outside the date range raises std::out_of_range.
        if (entry.is_number_unsigned() && entry.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            throw std::runtime_error("the first-run history holds a time out of range");
        history.push_back(TimeHelper::ToDateTime(entry.get<std::int64_t>()));
    }
    return history;
}

}  // namespace Tarrow::Modules::InstallationInfo
