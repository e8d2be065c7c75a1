/*
 * Counts player activity in a stored record and turns passing remote rules into events sent
 * through the frameworks. Game-round callbacks, IncreasePlaytime and session start all feed
 * IncreaseEventInternal, which saves the record and, if asked, runs CheckTriggers. That pass drops
 * rules already recorded, tests the rest against the counters, queues passing names in the record
 * and sends the queue when the frameworks are ready. A routine repeats it at an interval while the
 * app has focus. Initialize must come first, since it loads the record before rules are applied to
 * it.
 */
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"

#include <limits>

#include <algorithm>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/CustomEventLib/InvalidDataFixer.h"
#include "Tarrow/Modules/CustomEventLib/PlaytimeTracker.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "platform/Utf8.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::CustomEvents {

namespace {

bool ContainsName(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Ticks of the UTC calendar day a date falls on.
std::int64_t UtcDay(const DateTime& date) {
    // Only local dates are shifted; other kinds are taken as UTC already. The division then drops
    // the time of day, so 00:05 and 23:55 of one UTC day give the same number.
    const DateTime utc = date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date;
    return utc.Ticks() / (DateTime::kTicksPerSecond * 86'400);
}

// A std::exception from the reporter ends here as a log line, so it cannot interrupt start-up or
// the loading of the record.
void CrashLog(std::string_view text) {
    try {
        Platform::Sdk::Crashlytics::Instance().Log(text);
    } catch (const std::exception& e) {
        Debug::LogError("Crash reporter call failed: " + ExceptionText::Full(e));
    }
}

}  // namespace

// --- start-up

void CustomEventLib::Initialize(Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem,
                                std::shared_ptr<ICustomEventLibDataProvider> dataProvider,
                                ICustomEventLibFrameworks* frameworks, IEventManager& eventManager) {
    if (inited_) return;
    if (!remoteConfigSystem) throw std::invalid_argument("CustomEventLib: remoteConfigSystem is null");
    if (!dataProvider) throw std::invalid_argument("CustomEventLib: dataProvider is null");
    if (!frameworks) throw std::invalid_argument("CustomEventLib: frameworks is null");
    remoteConfigSystem_ = remoteConfigSystem;
    dataProvider_ = std::move(dataProvider);
    frameworks_ = frameworks;

    // Loaded before the rules, because applying them prunes against the names held in this record
    // and then saves it.
    data_ = LoadData();

    // The callbacks hold only a weak reference to alive_, which expires with the module; the check
    // keeps them from using a destroyed object.
    std::weak_ptr<int> alive = alive_;
    remoteConfigSystem_->OnConfigReady().Subscribe({this, "ApplyRemoteConfig", [this, alive] {
                                                        if (!alive.expired()) ApplyRemoteConfig();
                                                    }});
    // The values may have arrived before the subscription above, in which case the rules are
    // applied at once.
    if (remoteConfigSystem_->InitializationFinished() || remoteConfigSystem_->InitialFetchDone()) {
        // A bad rule set must not cost the run its counting: the rules stay empty and start-up goes on.
        try {
            ApplyRemoteConfig();
        } catch (const std::exception& e) {
            Debug::LogError("[CEL] The rule set of \"custom_events_config\" cannot be read, no rules apply: " +
                            ExceptionText::Full(e));
        }
    }

    eventManager.SubscribeGameRoundFinished({this, "OnGameRoundFinished", [this, alive] {
                                                 if (!alive.expired()) OnGameRoundFinished();
                                             }});
    eventManager.SubscribeGameRoundStarted({this, "OnGameStarted", [this, alive] {
                                                if (!alive.expired()) OnGameStarted();
                                            }});

    auto& trackerObject = GetWorld().CreateObject(std::string(ValueTrackerName));
    GetWorld().DontDestroyOnLoad(trackerObject);
    trackerObject.AddComponent<PlaytimeTracker>().Initialize(this);

    StartRoutine(CheckTriggersLoop());

    inited_ = true;
    CrashLog("Cel init");
    // The session is counted last, when the record and the frameworks are in place, because each
    // count here also runs a rule check.
    RegisterStartSession();
}

// --- the record

bool CustomEventLib::HasCustomEventsData() {
    return DataCache::HasData(DataId);
}

std::optional<int> CustomEventLib::GetStoredVersion() {
    if (!DataCache::Storage().HasKey(VersionPrefs)) return std::nullopt;
    return DataCache::GetInt(VersionPrefs);
}

// Reading errors take the repair path. When nothing is stored, the new record exists only in
// memory until the next save.
Data CustomEventLib::LoadData() {
    try {
        if (auto loaded = DataCache::LoadData<Data>(DataId)) return std::move(*loaded);
        return Data{};
    } catch (const std::exception& e) {
        Log(std::string("Stored record does not read: ") + e.what());
        CrashLog("CEL data fixed when deserializing");
        return InvalidDataFixer::FixData(DataId);
    }
}

void CustomEventLib::SaveData(const Data& data) {
    DataCache::SaveData(DataId, data);
    DataCache::SaveInt(VersionPrefs, CurrentVersion);
}

void CustomEventLib::ClearData() {
    DataCache::Storage().DeleteKey(VersionPrefs);
    DataCache::RemoveData(DataId);
}

// Names of up to 40 UTF-16 units pass unchanged; longer ones are cut to at most 39. Of 45 ASCII
// letters 39 remain. With 38 letters followed by a character above U+FFFF and more text, that
// character needs two units, 38 + 2 exceeds 39, and 38 remain.
std::string CustomEventLib::ValidateConditionName(const std::string& name) {
    if (name.empty()) return name;
    std::size_t units = 0;
    Platform::Utf8::ForEachUtf16Unit(name, [&](char16_t) { ++units; });
    if (units <= RuleNameMaxLength) return name;
    // The first 39 UTF-16 units; a pair that would be split is left out whole.
    std::size_t position = 0;
    // Counts UTF-16 units while position counts UTF-8 bytes, so the final cut falls between whole
    // characters.
    std::size_t kept = 0;
    while (position < name.size()) {
        std::size_t next = position;
        const char32_t code = Platform::Utf8::Decode(name, next);
        const std::size_t width = code > 0xFFFF ? 2 : 1;
        if (kept + width > RuleNameMaxLength - 1) break;
        kept += width;
        position = next;
    }
    return name.substr(0, position);
}

void CustomEventLib::Log(std::string_view text, bool /*force*/) {
    Debug::Log("[CEL] " + std::string(text));
}

// --- counting

void CustomEventLib::IncreaseEventInternal(CustomEventTrigger eventType, int amount, bool checkEvents) {
    log_ += TextFormat::Format("IncreaseEvent: {0} amount {1} Time {2}", eventType, amount,
                               static_cast<float>(Data::SecondsSinceStart())) +
            "\n";
    // Saturated: a stored count near the limit must not wrap to a negative one.
    std::int64_t& count = data_.Events[eventType];
    // The limit is shifted by the amount, so the test itself cannot overflow. With amount 10 and a
    // count 5 below the maximum, the count is above maximum - 10 and is set to the maximum.
    if (amount > 0 && count > std::numeric_limits<std::int64_t>::max() - amount)
        count = std::numeric_limits<std::int64_t>::max();
    else if (amount < 0 && count < std::numeric_limits<std::int64_t>::min() - amount)
        count = std::numeric_limits<std::int64_t>::min();
    else
        count += amount;
    // Saved before the check, so the count is kept even if a rule check then raises.
    SaveData(data_);
    if (checkEvents) CheckTriggers();
}

void CustomEventLib::IncreaseEventDebug(CustomEventTrigger eventType, int amount, bool checkEvents) {
    IncreaseEventInternal(eventType, amount, checkEvents);
}

void CustomEventLib::IncreaseEvent(CustomEventTrigger eventType, int amount, bool checkEvents) {
    IncreaseEventInternal(eventType, amount, checkEvents);
}

void CustomEventLib::OnGameStarted() {
    IncreaseEventInternal(CustomEventTrigger::StartGame, 1, true);
}

void CustomEventLib::OnGameRoundFinished() {
    IncreaseEventInternal(CustomEventTrigger::EndGame, 1, true);
}

// Skips the rule check, so played seconds reach the rules at the next check, from the loop or
// another counter.
void CustomEventLib::IncreasePlaytime(int seconds) {
    IncreaseEventInternal(CustomEventTrigger::SecondsPlayed, seconds, false);
}

void CustomEventLib::RegisterStartSession() {
    const DateTime now = CurrentDateTime();
    // The whole date: the same day and month of another year is a new day.
    if (UtcDay(now) == UtcDay(data_.DailySessionTimeStamp)) {
        // A fresh record already holds today's date and one daily session, so a first launch comes
        // here and counts only the session. A stamp of 23:50 and a start at 00:10 UTC the next day
        // go on below and count both.
        IncreaseEventInternal(CustomEventTrigger::StartSession, 1, true);
        return;
    }
    // The new date is stored before the counts, so a run that ends midway does not count the same
    // day twice.
    data_.DailySessionTimeStamp = now;
    SaveData(data_);
    IncreaseEventInternal(CustomEventTrigger::DailySession, 1, true);
    IncreaseEventInternal(CustomEventTrigger::StartSession, 1, true);
}

// --- counter reads

std::int32_t CustomEventLib::NumDaysSinceInstallation() {
    return data_.DaysSinceInstallation(CurrentDateTime());
}

std::int64_t CustomEventLib::TotalDailySessions() {
    return data_.Events.Get(CustomEventTrigger::DailySession);
}

std::int64_t CustomEventLib::TotalMinutesPlayed() {
    return data_.MinutesPlayed();
}

std::int64_t CustomEventLib::NumSessionsPlayedSinceInstallation() {
    return data_.Events.Get(CustomEventTrigger::StartSession);
}

std::int64_t CustomEventLib::TotalStartGame() {
    return data_.Events.Get(CustomEventTrigger::StartGame);
}

std::int64_t CustomEventLib::TotalEndGame() {
    return data_.Events.Get(CustomEventTrigger::EndGame);
}

float CustomEventLib::InterstitialRatio() {
    // Before Initialize there is no provider, and the ratio reads as 0.
    return dataProvider_ ? dataProvider_->InterstitialRatio() : 0.0f;
}

float CustomEventLib::AllAdsRatio() {
    return dataProvider_ ? dataProvider_->AllAdsRatio() : 0.0f;
}

std::int64_t CustomEventLib::CumulativeLtv() {
    return dataProvider_ ? dataProvider_->CumulativeLtv() : 0;
}

// --- rules

void CustomEventLib::ApplyRemoteConfig() {
    if (!remoteConfigSystem_) return;
    const auto text = remoteConfigSystem_->GetValueString(RemoteConfigKey);
    if (!text || text->empty()) return;
    ApplyRemoteConfig(*text);
    SaveData(data_);
    CheckTriggers();
}

void CustomEventLib::ApplyRemoteConfig(std::string_view json) {
    if (JsonSerializer::Parse(json).is_null()) {
        Log("custom_events_config is null: the current rules are kept");
        return;
    }
    RemoteConfig received = DataCache::Deserialize<RemoteConfig>(json);
    std::erase_if(received.Conditions, [](const std::optional<ComposedRule>& rule) {
        if (!rule || rule->IsComplete()) return false;
        Debug::LogError("[CEL] Rule \"" + rule->ToString() + "\" has no " + (rule->Limit ? "Conditions" : "Limit") +
                        ": skipped");
        return true;
    });
    config_ = std::move(received);
    // Names are shortened before pruning because the record holds the shortened form; a full long
    // name would match nothing there and the rule could pass again.
    for (auto& rule : config_.Conditions)
        if (rule && rule->Name) rule->Name = ValidateConditionName(*rule->Name);
    ClearTriggeredConditions();
}

// Drops rules whose exact name is queued or already sent, so later passes do not test them. Rules
// without a name stay, and the comparison is case-sensitive.
void CustomEventLib::ClearTriggeredConditions() {
    auto prune = [this](const std::vector<std::string>& names) {
        std::erase_if(config_.Conditions, [&](const std::optional<ComposedRule>& rule) {
            return rule && rule->Name && ContainsName(names, *rule->Name);
        });
    };
    prune(data_.WaitingToBeSentEvents);
    prune(data_.TriggeredConditions);
}

// Adds to log_, which gathers text from the counts since the last check and is written out and
// emptied by CheckTriggers.
void CustomEventLib::AppendCounters() {
    log_ += "EventCounters:\n";
    log_ += TextFormat::Format("TotalMinutesPlayed {0}\n", TotalMinutesPlayed());
    log_ += TextFormat::Format("TotalDailySessions {0}\n", TotalDailySessions());
    log_ += TextFormat::Format("NumSessionsPlayedSinceInstallation {0}\n", NumSessionsPlayedSinceInstallation());
    log_ += TextFormat::Format("TotalEndGame {0}\n", TotalEndGame());
    log_ += TextFormat::Format("NumDaysSinceInstallation {0}\n", NumDaysSinceInstallation());
    log_ += TextFormat::Format("InterstitialRatio {0}\n", InterstitialRatio());
    log_ += TextFormat::Format("AllAdsRatio {0}\n", AllAdsRatio());
}

void CustomEventLib::AppendReportTail() {
    log_ += TextFormat::Format("Untriggered Conditions {0}:\n", config_.Conditions.size());
    for (const auto& rule : config_.Conditions)
        if (rule) log_ += rule->ToString() + "\n";
    log_ += TextFormat::Format("Pending Conditions {0}:\n", data_.WaitingToBeSentEvents.size());
    for (const auto& name : data_.WaitingToBeSentEvents) log_ += name + "\n";
    log_ += TextFormat::Format("Triggered Conditions {0}:\n", data_.TriggeredConditions.size());
    for (const auto& name : data_.TriggeredConditions) log_ += name + "\n";
    log_ += TextFormat::Format("{0}\n", Focused());
}

void CustomEventLib::CheckTriggers() {
    ClearTriggeredConditions();
    AppendCounters();
    bool anyPassed = false;
    for (const auto& rule : config_.Conditions) {
        if (!rule || !rule->Check(*this)) continue;
        const std::string name = rule->ToString();
        // Queued names were pruned above, so a repeat here comes from two rules sharing a name or
        // from a rule without one.
        if (!ContainsName(data_.WaitingToBeSentEvents, name)) {
            data_.WaitingToBeSentEvents.push_back(name);
            log_ += "Add to awaiting list: " + name + "\n";
        }
        anyPassed = true;
    }
    if (anyPassed) {
        // The queue is saved before sending is tried, so names wait in the record across runs
        // while the frameworks are not ready.
        SaveData(data_);
        ClearTriggeredConditions();
    }
    SendAwaitingEvents();
    AppendReportTail();
    Debug::Log(TextFormat::Format("CEL {0}", log_));
    log_.clear();
}

void CustomEventLib::SendAwaitingEvents() {
    // Until the frameworks are ready the names stay queued, and the next check tries again.
    if (data_.WaitingToBeSentEvents.empty() || !frameworks_ || !frameworks_->AreFrameworksReady()) return;
    // A copy, so a change to the queue during a send cannot invalidate the loop.
    const std::vector<std::string> pending = data_.WaitingToBeSentEvents;
    for (const auto& name : pending) {
        if (ContainsName(data_.TriggeredConditions, name)) continue;
        log_ += "Send event: " + name + "\n";
        // Recorded first: a name goes out at most once, even when its send fails.
        data_.TriggeredConditions.push_back(name);
        try {
            frameworks_->SendEvent(name);
        } catch (const std::exception& e) {
            Debug::LogError("[CEL] F. e " + name);
            Debug::LogException(e);
        }
    }
    data_.WaitingToBeSentEvents.clear();
    SaveData(data_);
}

bool CustomEventLib::Focused() const {
    const Engine::World* world = Engine::World::Current();
    return world && world->HasFocus();
}

Engine::Routine CustomEventLib::CheckTriggersLoop() {
    while (true) {
        // Unscaled time, so a paused or slowed game does not delay the check; the first one comes
        // a full interval after the start.
        co_await Engine::Wait::SecondsUnscaled(CheckTriggersIntervalSeconds);
        if (Focused()) CheckTriggers();
    }
}

}  // namespace Tarrow::CustomEvents
