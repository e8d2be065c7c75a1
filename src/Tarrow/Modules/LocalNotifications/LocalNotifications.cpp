/*
 * Sets up the platform, asks for the permission, and on a loss of focus turns the message
 * definitions and the game's custom notifications into a scheduled series. Initialize has to
 * finish first, as focus losses are ignored until the status is Ready. ScheduleNotifications then
 * learns the hour, moves the target message past those that have fired, and only after that clears
 * and rebuilds, because clearing empties the list that shows what has fired. These steps share the
 * record behind SavedData, which SaveData writes back. Platform exceptions are caught here, so
 * they do not reach the game.
 */
#include "Tarrow/Modules/LocalNotifications/LocalNotifications.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Logging/HandledException.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"
#include "Tarrow/Modules/LocalNotifications/CrashReporterLog.h"
#include "Tarrow/Utilities/TaskExtensions.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/TaskState.h"
#include "localization/LocalizationController.h"

namespace Tarrow::Modules::LocalNotifications {

namespace {

using Localization = Quorvin::Localization::Core::LocalizationController;

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;
// Generated notifications take the ids 0 to 38, so a custom id from 39 on cannot match one of
// them.
constexpr std::int32_t kDaySlots = LocalNotifications::CustomNotificationStartId;

std::string TimeText(const DateTime& time) {
    const auto civil = time.ToCivil();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", civil.Year, civil.Month, civil.Day,
                  civil.Hour, civil.Minute, civil.Second);
    return buffer;
}

// The next message after `m` among `count`; an index outside the list (a shortened list, a damaged
// record) starts again at the first.
std::int32_t NextMessage(std::int32_t m, std::size_t count) {
    // Widened before the addition so that the largest int does not overflow. With 4 messages, -1
    // gives 0, 2 gives 3, and both 3 and 9 give 0. A count of 0 also gives 0, so callers must rule
    // out an empty list before using the index.
    const std::int64_t next = static_cast<std::int64_t>(m) + 1;
    return next >= 0 && next < static_cast<std::int64_t>(count) ? static_cast<std::int32_t>(next) : 0;
}

}  // namespace

template <class R, class F>
R LocalNotifications::Guarded(const char* failure, F call, R neutral) {
    try {
        // Thrown inside the try so that a missing platform is logged like any other failure.
        // Callers for which having none is normal test platform_ beforehand.
        if (!platform_) throw std::logic_error("no notifications platform");
        return call(*platform_);
    } catch (...) {
        Debug::LogHandledException(HandledException(this, std::current_exception(), failure));
        return neutral;
    }
}

void LocalNotifications::Initialize(bool isHandledManually, const std::string& title,
                                    const std::vector<LocalizedNotificationDefinition>* definitions) {
    Initialize(isHandledManually, title, definitions, nullptr);
}

void LocalNotifications::Initialize(bool isHandledManually, const std::string& title,
                                    const std::vector<LocalizedNotificationDefinition>* definitions,
                                    std::unique_ptr<ILocalNotificationsPlatform> platform) {
    // Checked before any state changes, so a refused title leaves an earlier setup in force.
    if (title.empty()) throw std::invalid_argument("Title can't be null or empty!");
    status_ = ModuleStatus::Initializing;
    title_ = title;
    if (!definitions)
        throw std::invalid_argument("Notifications definitions can't be null (Parameter 'notifications')");
    // Copied, so the caller's list need not outlive this call.
    definitions_ = *definitions;
    hasDefinitions_ = true;
    customNotifications_.clear();
    CreateRuntimePlatform(isHandledManually, std::move(platform));
    // The platform must exist by now, as the request reads it. The flag keeps a repeated
    // Initialize from asking again.
    if (!permissionRequested_) {
        permissionRequested_ = true;
        TaskExtensions::FireAndForget(RequestPermissionAsync(Engine::Handle<LocalNotifications>(this)));
    }
    RemoveDeliveredNotifications();
    CheckIfAppWasOpenedByNotification();
    UpdateLocalisedTitle();
    // A token of 0 means not subscribed, which keeps a repeated Initialize from subscribing twice.
    // The callback holds a handle instead of `this`, so an update after the module is gone finds
    // nothing to call.
    if (!localizationToken_)
        localizationToken_ = Localization::SubscribeOnLocalizationUpdate([self = Engine::Handle<LocalNotifications>(this)] {
            if (auto* module = self.Get()) module->UpdateLocalisedTitle();
        });
    status_ = ModuleStatus::Ready;
    CrashReporterLog("Ln init");
}

void LocalNotifications::OnDestroy() {
    // Resetting the token afterwards makes a second call harmless and lets a later Initialize
    // subscribe again.
    if (localizationToken_) Localization::UnsubscribeOnLocalizationUpdate(localizationToken_);
    localizationToken_ = 0;
}

void LocalNotifications::CreateRuntimePlatform(bool isHandledManually,
                                               std::unique_ptr<ILocalNotificationsPlatform> platform) {
    platform_ = platform ? std::move(platform) : std::make_unique<AndroidLocalNotificationsPlatform>();
    // A platform that fails to start is kept and Initialize carries on; later calls to it are
    // caught one by one.
    try {
        platform_->Initialize(isHandledManually);
    } catch (...) {
        Debug::LogHandledException(
            HandledException(this, std::current_exception(), "Notifications platform failed to initialize"));
    }
}

Engine::Task<void> LocalNotifications::RequestPermissionAsync(Engine::Handle<LocalNotifications> self) {
    Debug::Log("Request notification permission");
    try {
        auto* module = self.Get();
        if (!module || !module->platform_) co_return;
        // An answer already given, either way, is not asked for again. That case, and a platform
        // where no request applies, end without an analytics event.
        if (module->platform_->PermissionStatus() != PermissionStatus::NotRequested) co_return;
        auto request = module->platform_->RequestNotificationPermissionAsync();
        if (!request) co_return;
        // The module can be destroyed while the player decides, so `module` is not used after this
        // point; the error path resolves the handle anew.
        const bool given = co_await *request;
        Debug::LogFormat("Requested notification permission finished, given: {0}", given ? "True" : "False");
        if (given)
            Analytics::NotificationPermissionAllowed();
        else
            Analytics::NotificationPermissionDenied();
    } catch (const Engine::TaskCanceledError&) {
        // Dismissed or declined for good: nothing to report.
    } catch (...) {
        Debug::LogHandledException(HandledException(self.Get(), std::current_exception(),
                                                    "Notification permission request failed"));
    }
}

void LocalNotifications::UpdateLocalisedTitle() {
    localizedTitle_ = Localization::Get(title_);
}

void LocalNotifications::OnApplicationFocus(bool focused) {
    // Only losing the focus triggers a rebuild, so the series is laid out as the player leaves.
    if (focused || status_ != ModuleStatus::Ready) return;
    CheckIfAppWasOpenedByNotification();
    ScheduleNotifications();
}

LocalNotifications::Data& LocalNotifications::SavedData() {
    // If loading throws, data_ stays empty and the next call tries again.
    if (!data_) data_ = NotificationDataMigrator::LoadData();
    return *data_;
}

void LocalNotifications::SaveData() {
    try {
        // SavedData is called inside the try, so a failed load is logged here as well. After a
        // failed save the record in memory is kept, and a later save can still write it.
        DataCache::SaveData(DataSaveId, SavedData(), true);
    } catch (const std::exception& e) {
        Debug::LogError("Local notifications: the record could not be saved: " + ExceptionText::Full(e));
    }
}

std::optional<LocalNotificationData> LocalNotifications::LastReceivedNotification() {
    if (!platform_) return std::nullopt;
    return Guarded<std::optional<LocalNotificationData>>(
        "Couldn't get the last received notification", [](auto& p) { return p.GetLastReceivedNotification(); });
}

void LocalNotifications::CheckIfAppWasOpenedByNotification() {
    if (!LastReceivedNotification()) return;
    RemoveDeliveredNotifications();
    auto& count = SavedData().CountOfOpenAppByNotification;
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    CrashReporterLog(TextFormat::Format("App has been opened by notification. Total count is {0}", count));
    // Saved before it is reported, so a failing analytics call cannot lose the count.
    SaveData();
    Analytics::AppOpenedByNotification(count);
}

void LocalNotifications::ScheduleNotification(std::int32_t requestId, const std::string& text, double inTimeSeconds,
                                              const std::string& smallIcon, const std::string& largeIcon) {
    // Only queued here; the platform gets it at the next rebuild. The delay runs from this call:
    // with 60 seconds asked for and the focus lost 20 seconds later, it is due 40 seconds after
    // that. The title is the one in the language current now. The entry stays in the list for
    // later rebuilds until the custom ones are cleared or Initialize runs again.
    customNotifications_.emplace_back(requestId, localizedTitle_, text, DateTime::Now().AddSeconds(inTimeSeconds),
                                      smallIcon, largeIcon);
    // Lets the next focus loss rebuild the series although one was already laid out in this run.
    notificationsWereScheduled_ = false;
}

void LocalNotifications::TriggerEvent() {
    if (!platform_) return;
    // Guarded has to return a value, which void cannot supply; the bool is not used.
    Guarded<bool>("Notification permission trigger failed", [](auto& p) {
        p.TriggerEvent();
        return true;
    });
}

bool LocalNotifications::HasPermission() {
    if (!platform_) return false;
    // A failed query reads as no permission, so nothing is scheduled on it.
    return Guarded<bool>("Couldn't get the notification permission status",
                         [](auto& p) { return p.PermissionStatus() == PermissionStatus::Allowed; });
}

bool LocalNotifications::WasAppOpenedByNotification() {
    return LastReceivedNotification().has_value();
}

// --- The schedule

void LocalNotifications::ScheduleNotifications() {
    // Without the permission the flag stays false and no hour is counted, so a later focus loss
    // can still schedule once it is granted.
    if (!HasPermission() || notificationsWereScheduled_) return;
    UpdatePreferredHour();
    UpdateTargetMessageId();
    ClearAndScheduleNotifications();
    notificationsWereScheduled_ = true;
}

void LocalNotifications::UpdatePreferredHour() {
    auto& counter = SavedData().AppOpenedHourCounter;
    // The local hour: the series puts it on the local day, so the player's own hour comes back.
    counter.Increment(DateTime::Now().ToCivil().Hour);
    const auto* top = counter.Top();
    // The threshold is 5, so the sixth rebuild in the same hour makes it the preferred one. Until
    // some hour gets there, preferredHour_ keeps its value, -1 at the start of a run.
    if (top && top->second > PreferredHourThreshold) preferredHour_ = top->first;
}

std::int32_t LocalNotifications::GetPreferredHour() {
    // Midnight is hour 0 and valid, so only a negative value means not yet known.
    if (preferredHour_ >= 0) return preferredHour_;
    return HoursRange[random_.Next(static_cast<std::uint32_t>(std::size(HoursRange)))];
}

void LocalNotifications::UpdateTargetMessageId() {
    const DateTime now = DateTime::Now();
    auto& data = SavedData();
    // The list was recorded in order of time, so the walk can stop at the first entry still to
    // come. With messages 4, 5 and 6 recorded and the first two past, the target becomes 5 and the
    // new series starts at 6. If none has fired, the target stays and the same messages are laid
    // out again.
    for (const auto& notification : data.ScheduledNotifications) {
        if (Notification::FromBinary(notification.FireTime) >= now) {
            SaveData();
            return;
        }
        data.TargetMessageId = notification.MessageId;
    }
}

std::vector<LocalNotificationData> LocalNotifications::GetNotificationListFromAppDeclination() {
    std::vector<LocalNotificationData> list;
    slotMessages_.clear();
    if (definitions_.empty()) return list;
    const DateTime now = DateTime::Now();
    // Cutting off the part of the day gives today's local midnight, from which the slots are
    // counted.
    const DateTime base(now.Ticks() - now.Ticks() % kTicksPerDay, DateTimeKind::Local);
    std::int32_t m = SavedData().TargetMessageId;
    for (std::int32_t i = 0; i < kDaySlots; ++i) {
        // Only the local index advances; the stored target moves when a notification's time has
        // passed. With 3 messages and a target of 1, the slots get 2, 0, 1, 2 and so on.
        m = NextMessage(m, definitions_.size());
        // Day, hour and a random minute, in seconds from midnight. Day 1 at 19:30 is 86400 + 68400
        // + 1800 = 156600, which is tomorrow evening.
        const std::int64_t seconds = static_cast<std::int64_t>(DaysRange[i]) * 86'400 +
                                     static_cast<std::int64_t>(GetPreferredHour()) * 3'600 +
                                     static_cast<std::int64_t>(random_.Next(60)) * 60;
        const auto& definition = definitions_[static_cast<std::size_t>(m)];
        list.emplace_back(i, localizedTitle_, definition.Message.ToString(),
                          DateTime(base.Ticks() + seconds * DateTime::kTicksPerSecond, DateTimeKind::Local),
                          definition.IconId, definition.LargeIconId);
        // Kept in step with the list, so the same index finds a notification and its message.
        slotMessages_.push_back(m);
    }
    return list;
}

void LocalNotifications::ClearAndScheduleNotifications() {
    // Has to precede the hand-over, as cancelling afterwards would take the new series with it.
    ClearScheduledNotifications();
    struct Candidate {
        LocalNotificationData Data;
        std::optional<std::int32_t> MessageId;  // generated ones only
    };
    std::vector<Candidate> candidates;
    // Custom ones carry no message index, so they are not recorded and do not affect which message
    // comes next.
    for (const auto& custom : customNotifications_) candidates.push_back({custom, std::nullopt});
    if (hasDefinitions_ && !definitions_.empty()) {
        auto generated = GetNotificationListFromAppDeclination();
        for (std::size_t i = 0; i < generated.size(); ++i)
            candidates.push_back({std::move(generated[i]), slotMessages_[i]});
    }
    // Sorted before the cap so that the latest are the ones dropped. At equal times the stable
    // sort keeps custom ones, added first, ahead of generated ones.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.Data.ScheduledTime() < b.Data.ScheduledTime();
    });
    // The 39 generated ones leave room for 25 custom ones before anything is cut.
    if (candidates.size() > static_cast<std::size_t>(MaxNotificationsToSchedule)) {
        Debug::LogWarningFormat("Max notification count was exceeded, amount of notifications: {0}",
                                static_cast<std::int64_t>(candidates.size()));
        candidates.erase(candidates.begin() + MaxNotificationsToSchedule, candidates.end());
    }
    auto& scheduled = SavedData().ScheduledNotifications;
    std::int32_t handedOver = 0;
    // The first exception ends the hand-over, while those already taken stay scheduled and
    // recorded. A failure at the fifth leaves handedOver at 4, and the record is still saved
    // below.
    try {
        for (const auto& candidate : candidates) {
            platform_->ScheduleNotification(candidate.Data);
            // Recorded once the platform has it: a refused one has not fired and its message comes again.
            if (candidate.MessageId)
                scheduled.push_back({*candidate.MessageId, Notification::ToBinary(candidate.Data.ScheduledTime())});
            ++handedOver;
        }
    } catch (...) {
        Debug::LogHandledException(HandledException(
            this, std::current_exception(),
            TextFormat::Format("Failed to schedule, {0} out of {1} notifications were scheduled", handedOver,
                               static_cast<std::int64_t>(candidates.size()))));
    }
    CrashReporterLog(TextFormat::Format("Scheduled notifications: {0}", handedOver));
    SaveData();
}

// --- Maintenance and tests

void LocalNotifications::ClearScheduledNotifications() {
    if (platform_) Guarded<bool>("Couldn't clear scheduled notifications", [](auto& p) {
        p.UnscheduleAll();
        return true;
    });
    // Emptied even when cancelling failed or there is no platform. The target message and the
    // counters are kept, so the next series carries on from them.
    SavedData().ScheduledNotifications.clear();
    SaveData();
}

void LocalNotifications::ClearData() {
    DataCache::RemoveData(DataSaveId);
    // A fresh record is put in place so that SavedData does not load again. The call below then
    // saves it, so the key exists again afterwards. preferredHour_ is not part of the record and
    // keeps its value.
    data_ = Data{};
    ClearScheduledNotifications();
}

void LocalNotifications::RemoveDeliveredNotifications() {
    if (!platform_) return;
    Guarded<bool>("Couldn't remove delivered notifications", [](auto& p) {
        p.RemoveDeliveredNotifications();
        return true;
    });
}

void LocalNotifications::SendTestNotification(float seconds) {
    // Goes straight to the platform, past the record and the custom list, so the next clearing
    // cancels it and no rebuild brings it back. There is no early return here: a missing platform
    // is logged.
    Guarded<bool>("Couldn't send a test notification", [&](auto& p) {
        p.ScheduleNotification(
            LocalNotificationData(0, localizedTitle_, "Test notification", DateTime::Now().AddSeconds(seconds), "", ""));
        return true;
    });
}

std::vector<LocalNotificationData> LocalNotifications::GetScheduledNotifications() {
    if (!platform_) return {};
    // An empty list can mean that nothing is scheduled or that the query failed.
    return Guarded<std::vector<LocalNotificationData>>("Couldn't get scheduled notifications",
                                                       [](auto& p) { return p.GetFutureScheduledNotifications(); });
}

std::string LocalNotifications::GetNextNotification() {
    const auto scheduled = GetScheduledNotifications();
    if (scheduled.empty()) return {};
    // The platform returns the list by time, so the front is the next to fire.
    return TextFormat::Format("{0}\n{1}", TimeText(scheduled.front().ScheduledTime()), scheduled.front().Body());
}

std::string LocalNotifications::GetScheduledString() {
    std::string text;
    std::int32_t position = 0;
    for (const auto& entry : GetScheduledNotifications()) {
        text += entry.Body() + "\n";
        text += TextFormat::Format("Date: {0}", TimeText(entry.ScheduledTime())) + "\n";
        // Raised before it is printed, so positions start at 1.
        text += TextFormat::Format("Position: {0}", ++position) + "\n";
        text += TextFormat::Format("Id: {0}", entry.Id()) + "\n\n";
    }
    return text;
}

}  // namespace Tarrow::Modules::LocalNotifications
