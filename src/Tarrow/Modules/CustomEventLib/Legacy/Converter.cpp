/*
 * Reads the files and preference texts of the older storage and builds a Data record or a list of
 * current rules from them. GetVersion tells whether old storage is present, and
 * ConvertToTheLatestVersion runs the conversion only for version 0. Converting leaves the old
 * storage in place, so ClearObsoletData is a separate step that must come after both the record
 * and the rules have been taken. A file that does not load only leaves its part empty, while a
 * preference date that does not read ends the whole record conversion.
 */
#include "Tarrow/Modules/CustomEventLib/Legacy/Converter.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/QVCustomPrefsPaths.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace Tarrow::CustomEvents {

namespace {

using namespace OldQVCustomEvents;

// Works without a registered folders service by taking the folders from the environment.
std::string DataFolder() {
    const auto& folders = ServiceLocator<Platform::DataFolders>::Instance();
    return folders ? folders->DataPath() : Platform::DataFolders::FromEnvironment().DataPath();
}

template <class T>
std::optional<T> LoadFile(const std::string& path, const char* failure) {
    if (!Platform::Files::Exists(path)) return std::nullopt;
    try {
        const auto text = Platform::Files::ReadText(path);
        if (!text) throw std::runtime_error("the file cannot be read");
        T value = DataCache::Deserialize<T>(*text);
        // The result is dropped: the call is made for its exceptions, so a malformed map is caught
        // here and callers can use Entries on the returned value without meeting them.
        // QVComposedRule defines no equality, so for rules only the lengths are checked.
        value.Entries();  // lengths and repeated keys
        return value;
    } catch (const std::exception& e) {
        Debug::LogError(failure);
        Debug::LogException(e);
        return std::nullopt;
    }
}

// The kinds are matched one by one, not cast. A stored number outside the five falls past the
// switch and gives none.
std::optional<CustomEventTrigger> CurrentKind(QVCustomEventTriggerType type) {
    switch (type) {
    case QVCustomEventTriggerType::ENDGAME: return CustomEventTrigger::EndGame;
    case QVCustomEventTriggerType::INTERSTITIAL: return CustomEventTrigger::Interstitial;
    case QVCustomEventTriggerType::STARTSESSION: return CustomEventTrigger::StartSession;
    case QVCustomEventTriggerType::DAILYSESSION: return CustomEventTrigger::DailySession;
    case QVCustomEventTriggerType::SECONDSPLAYED: return CustomEventTrigger::SecondsPlayed;
    }
    return std::nullopt;
}

Rule Converted(const QVRule& rule) {
    Rule converted;
    // The cast carries the number over unchanged, so renumbering either enum would make converted
    // rules read a different counter.
    converted.Metric = static_cast<Metric>(rule.metric);
    converted.MinValue = rule.minValue;
    converted.MaxValue = rule.maxValue;
    return converted;
}

// The stored date as UTC, or now when the preference is missing; a text that does not read raises.
DateTime PreferenceDate(std::string_view key) {
    if (!DataCache::Storage().HasKey(key)) return CustomEventLib::CurrentDateTime();
    const std::string text = DataCache::Storage().GetString(key);
    auto date = Converter::ParseLegacyDate(text);
    if (!date) throw std::runtime_error("the preference " + std::string(key) + " holds no date: \"" + text + "\"");
    return *date;
}

}  // namespace

std::string Converter::PathSerializationConditions() {
    return DataFolder() + "/conditions.et";
}

std::string Converter::PathSerializationEvents() {
    return DataFolder() + "/events.et";
}

std::optional<int> Converter::GetVersion() {
    // A stored version wins, and the old preference is looked at only without one. Old files
    // alone, with no installation preference, give none.
    if (auto stored = CustomEventLib::GetStoredVersion()) return stored;
    if (DataCache::Storage().HasKey(QVCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents))
        return ObsoletFormatVersion;
    return std::nullopt;
}

bool Converter::HasToBeConverted() {
    const auto version = GetVersion();
    return version && *version <= ObsoletFormatVersion;
}

std::optional<Data> Converter::ConvertToTheLatestVersion() {
    const auto version = GetVersion();
    if (version && *version == ObsoletFormatVersion) return ConvertFromObsoletDataToLatest();
    return std::nullopt;
}

std::optional<Data> Converter::ConvertFromObsoletDataToLatest() {
    try {
        Data data;
        if (auto conditions = LoadConditions()) {
            for (const auto& [rule, sent] : conditions->Entries()) {
                // Only names already sent go into TriggeredConditions; unsent rules are left to
                // ConvertConditions.
                if (!sent || rule.name.empty()) continue;
                const std::string name = CustomEventLib::ValidateConditionName(rule.name);
                // Names are compared after validation, so two old names that validate to the same
                // text give one entry, in first-seen order.
                if (std::find(data.TriggeredConditions.begin(), data.TriggeredConditions.end(), name) ==
                    data.TriggeredConditions.end())
                    data.TriggeredConditions.push_back(name);
            }
        }
        // Starts from no counters, so the record holds just those the file names, and none when
        // the file does not load.
        data.Events.clear();
        if (auto events = LoadEvents()) {
            for (const auto& [type, count] : events->Entries()) {
                if (auto kind = CurrentKind(type))
                    data.Events[*kind] = count;
                else
                    Debug::LogWarning("Legacy custom events: unknown counter kind " +
                                      std::to_string(static_cast<int>(type)) + " left out");
            }
        }
        // If either date raises, the handler below also discards the names and counters gathered
        // so far.
        data.InstalationDate = PreferenceDate(QVCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents);
        data.DailySessionTimeStamp = PreferenceDate(QVCustomPrefsPaths::PrefsDailySessionTimeStamp);
        return data;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return std::nullopt;
    }
}

void Converter::ClearObsoletData() {
    Platform::Files::Delete(PathSerializationConditions());
    Platform::Files::Delete(PathSerializationEvents());
    // This removes the installation preference that GetVersion looks for, so afterwards it gives
    // none unless a version is stored.
    for (std::string_view key : QVCustomPrefsPaths::All) DataCache::Storage().DeleteKey(key);
}

std::vector<std::pair<ComposedRule, bool>> Converter::ConvertConditions() {
    std::vector<std::pair<ComposedRule, bool>> converted;
    const auto conditions = LoadConditions();
    if (!conditions) return converted;
    for (const auto& [legacy, sent] : conditions->Entries()) {
        ComposedRule rule;
        rule.Name = CustomEventLib::ValidateConditionName(legacy.name);
        rule.Limit = Converted(legacy.limit);
        // Creates the list before filling it, so a rule without alternatives gets an empty list,
        // not an absent one.
        rule.Conditions.emplace();
        for (const auto& alternative : legacy.conditions) {
            ListOfRule list;
            for (const auto& comparison : alternative.values) list.push_back(Converted(comparison));
            rule.Conditions->push_back(std::move(list));
        }
        // The first of several equal rules is kept and later ones add only their flag: false
        // followed by true gives one entry with true.
        auto same = std::find_if(converted.begin(), converted.end(),
                                 [&](const auto& entry) { return entry.first == rule; });
        if (same != converted.end())
            same->second = same->second || sent;
        else
            converted.emplace_back(std::move(rule), sent);
    }
    return converted;
}

std::optional<DictionaryOfQVComposedRulesBoolean> Converter::LoadConditions() {
    return LoadFile<DictionaryOfQVComposedRulesBoolean>(PathSerializationConditions(), "Could not load Conditions File");
}

std::optional<DictionaryOfQVCustomEventTriggerTypeLong> Converter::LoadEvents() {
    return LoadFile<DictionaryOfQVCustomEventTriggerTypeLong>(PathSerializationEvents(), "Could not load Event File");
}

// Tries the year-first form, then the month-first one, and checks the calendar before building a
// date. Text that fits neither gives none.
std::optional<DateTime> Converter::ParseLegacyDate(std::string_view text) {
    const std::string s(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    bool read = false;
    // The final %c should find nothing, so exactly 6 fields means the text ended after the
    // seconds. "2020-03-04T05:06:07Z" reads 7 and is refused, as the second pattern does not match
    // it either.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%*1[ T]%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                    &end) == 6) {
        read = true;
    } else {
        char meridiem[3] = {};
        const int fields =
            std::sscanf(s.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %2[AaPpMm]%c", &month, &day, &year, &hour, &minute,
                        &second, meridiem, &end);
        // 6 fields is a 24-hour time and 7 adds the AM/PM mark; 8 means text follows the mark, and
        // is refused.
        if (fields == 6 || fields == 7) {
            read = true;
            if (fields == 7) {
                if (hour < 1 || hour > 12) return std::nullopt;
                const bool pm = meridiem[0] == 'P' || meridiem[0] == 'p';
                // The remainder turns 12 into 0 before the afternoon offset: 12 AM gives 0, 12 PM
                // gives 12 and 3 PM gives 15.
                hour = hour % 12 + (pm ? 12 : 0);
            }
        }
    }
    if (!read || year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
        minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // February is listed with 29 days, so the leap test below must refuse the 29th in other years:
    // 1900 fails, 2000 passes.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) return std::nullopt;
    const DateTime local = DateTime::FromCivil(year, month, day, hour, minute, second, DateTimeKind::Local);
    return local.ToUniversalTime();
}

}  // namespace Tarrow::CustomEvents
