/*
 * Creates the notification channel, asks for the permission when a request is due, and schedules,
 * lists and cancels notifications. Initialize comes first: it creates the channel at once if no
 * request is needed, or else loads the saved count and date that hold requests back.
 * RequestNotificationPermissionAsync hands out a task, and TryShowNotificationRequest, reached
 * through the distraction queue or TriggerEvent, counts calls until it may ask. Android's answer
 * completes that task and, when accepted, creates the channel.
 */
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotifications.h"
#include "Tarrow/Modules/LocalNotifications/QvLocalNotificationsHelper.h"
#include "platform/android/AndroidNotificationCenter.h"

namespace Tarrow::Modules::LocalNotifications {

namespace {

using Package = Platform::Android::AndroidNotificationCenter;

constexpr std::int64_t kTicksPerMs = DateTime::kTicksPerSecond / 1000;
constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

const std::shared_ptr<Package>& ThePackage() {
    const auto& package = ServiceLocator<Package>::Instance();
    if (!package) throw std::runtime_error("The Android notifications package is not available");
    return package;
}

// Null when there is no manager; callers then fall back on the default rounds and icons.
const AppDeclinationAndroid* Declination() {
    const auto* manager = AppDeclinationManager::Instance();
    return manager ? &manager->Android : nullptr;
}

// Whole days since the start of the calendar, so times compare by date and not by hours elapsed:
// 23:50 and 00:10 the next morning are one day apart.
std::int64_t LocalDay(const DateTime& local) {
    return local.Ticks() / kTicksPerDay;
}

}  // namespace

AndroidLocalNotificationsPlatform::~AndroidLocalNotificationsPlatform() {
    // The queue must not keep an action on a platform that is gone.
    if (queued_) EventManager::Instance().DequeueDistraction(DistractionAction());
}

// Enqueueing and dequeueing each build a fresh value here, so the owner and name must stay the
// same between them; a lambda has no comparison of its own.
UserDistractionsHandler::DistractionAction AndroidLocalNotificationsPlatform::DistractionAction() {
    return UserDistractionsHandler::DistractionAction(this, "TryShowNotificationRequest",
                                                      [this] { return TryShowNotificationRequest(); });
}

PermissionStatusType AndroidLocalNotificationsPlatform::PermissionStatus() {
    return AndroidLocalNotificationUtils::PermissionStatus();
}

void AndroidLocalNotificationsPlatform::Initialize(bool isHandledManually) {
    _isHandledManually = isHandledManually;
    AndroidLocalNotificationUtils::ClearSavedStatus();
    if (AndroidLocalNotificationUtils::IsBelowAndroid13() ||
        AndroidLocalNotificationUtils::PermissionStatus() == PermissionStatusType::Allowed) {
        CreateChannel(*ThePackage());
        // The count, date and wait loaded below serve the permission request, which is not needed
        // on this path.
        return;
    }
    // A negative stored count would lengthen the wait: from -5, a limit of 3 would take eight
    // calls instead of three.
    _triggerEventsReceived = std::max(0, DataCache::GetInt(EndRoundEventsKey));
    // Stored ticks are outside input: a value off the calendar counts as never asked.
    const std::int64_t ticks = DataCache::GetLong(LastRequestDateTimeKey);
    // Ticks of 0 fall on day 0, before any present date, so the once-a-day test lets the first
    // request through.
    _lastRequestDateTime = DateTime(ticks >= 0 && ticks <= DateTime::kMaxTicks ? ticks : 0, DateTimeKind::Local);
    const auto* declination = Declination();
    _roundsToWait = declination ? declination->RoundsPlayedBeforePermissionRequest : DefaultRoundsToWait;
}

// Uses no instance state, so the permission callback can call it without holding the platform.
// From Android 8 on, a notification needs a registered channel to appear, and ScheduleNotification
// sends to this same id.
void AndroidLocalNotificationsPlatform::CreateChannel(Package& package) {
    Platform::Android::AndroidNotificationChannel channel;
    channel.Id = ChannelId;
    channel.Name = ChannelName;
    channel.Description = ChannelDescription;
    channel.Importance = ChannelImportance;
    package.RegisterNotificationChannel(channel);
}

std::optional<LocalNotificationData> AndroidLocalNotificationsPlatform::GetLastReceivedNotification() {
    const auto intent = ThePackage()->GetLastNotificationIntent();
    if (!intent) return std::nullopt;
    // The time is a default DateTime, so callers must not read it as the moment of delivery.
    return LocalNotificationData(intent->Id, intent->Notification.Title, intent->Notification.Text, DateTime(),
                                 intent->Notification.SmallIcon, intent->Notification.LargeIcon);
}

// An empty result means this Android version has no permission to ask for, which differs from a
// task that ends in false. In manual mode the task is only handed out, and the request waits for
// TriggerEvent.
std::optional<Engine::Task<bool>> AndroidLocalNotificationsPlatform::RequestNotificationPermissionAsync() {
    if (AndroidLocalNotificationUtils::IsBelowAndroid13()) return std::nullopt;
    // The permission callback copies this when the request is made. If TriggerEvent comes earlier,
    // the copy is empty and the answer completes no task.
    _requestPermissionTcs.emplace();
    if (_isHandledManually) return _requestPermissionTcs->GetTask();
    EventManager::Instance().EnqueueDistraction(DistractionAction(), 0);
    queued_ = true;
    return _requestPermissionTcs->GetTask();
}

void AndroidLocalNotificationsPlatform::TriggerEvent() {
    // Calls count towards the request in manual mode only; in automatic mode they are logged and
    // change nothing.
    if (_isHandledManually) {
        TryShowNotificationRequest();
        return;
    }
    Debug::LogError("Notifications popup set to be handled automatically, but event triggered manually.");
}

bool AndroidLocalNotificationsPlatform::TryShowNotificationRequest() {
    // Stops at the largest value, since overflowing a signed integer is undefined behaviour.
    if (_triggerEventsReceived < std::numeric_limits<std::int32_t>::max()) ++_triggerEventsReceived;
    // With a limit of 3, the first two calls save 1 and 2 and return false, and the third goes on.
    // That third count is not saved, so after a restart the stored 2 reaches the limit on the
    // first call.
    if (_triggerEventsReceived < _roundsToWait) {
        DataCache::SaveInt(EndRoundEventsKey, _triggerEventsReceived);
        return false;
    }
    const DateTime now = DateTime::Now();
    // Allows one request per local calendar day. A clock set back to an earlier date also blocks
    // it until the last request's date has passed.
    if (LocalDay(now) <= LocalDay(_lastRequestDateTime)) return false;
    if (!_isHandledManually) {
        EventManager::Instance().DequeueDistraction(DistractionAction());
        // Cleared so that the destructor does not dequeue the action a second time.
        queued_ = false;
    }
    // Comes before the date is stored: if the package or the permission service is missing, this
    // throws and the day is not used up.
    RequestNotificationPermissionInternal();
    _lastRequestDateTime = now;
    DataCache::SaveLong(LastRequestDateTimeKey, now.Ticks());
    return true;
}

void AndroidLocalNotificationsPlatform::RequestNotificationPermissionInternal() {
    // The answer may come on the Android side's thread: it touches only the package and the answer.
    AndroidLocalNotificationUtils::RequestPermission(
        [package = ThePackage(), answer = _requestPermissionTcs](AndroidLocalNotificationUtils::ResponseType response) {
            using Response = AndroidLocalNotificationUtils::ResponseType;
            // The channel is created before the task completes, so code waiting for true can
            // schedule at once. A response that is neither accepted nor denied cancels the task.
            if (response == Response::Accepted) CreateChannel(*package);
            if (!answer) return;
            if (response == Response::Accepted)
                answer->TrySetResult(true);
            else if (response == Response::Denied)
                answer->TrySetResult(false);
            else
                answer->TrySetCanceled();
        });
}

// Passes an icon id on only if the configured list contains it; an empty id, an unknown id or a
// missing list gives the default.
std::string AndroidLocalNotificationsPlatform::CheckIcon(const std::string& iconId, std::string_view defaultId,
                                                         const std::vector<NotificationTextures>* icons) {
    if (iconId.empty() || !icons) return std::string(defaultId);
    for (const auto& icon : *icons)
        if (icon.Id == iconId) return iconId;
    return std::string(defaultId);
}

void AndroidLocalNotificationsPlatform::ScheduleNotification(const LocalNotificationData& data) {
    const auto* declination = Declination();
    Platform::Android::AndroidNotification notification;
    notification.Title = data.Title();
    notification.Text = data.Body();
    notification.SmallIcon = CheckIcon(data.SmallIcon(), LocalNotifications::Const::DefaultIconId,
                                       declination ? &declination->NotificationsIcons : nullptr);
    notification.LargeIcon = CheckIcon(data.LargeIcon(), LocalNotifications::Const::DefaultLargeIconId,
                                       declination ? &declination->LargeNotificationsIcons : nullptr);
    // The instant of that local wall-clock time, with the offset in force then.
    const DateTime utc = data.ScheduledTime().Kind() == DateTimeKind::Utc ? data.ScheduledTime()
                                                                         : DateTime(data.ScheduledTime().Ticks(), DateTimeKind::Local).ToUniversalTime();
    // Converts calendar ticks to Unix milliseconds, dropping any fraction: one second after the
    // epoch gives 1000.
    notification.FireTimeMs = (utc.Ticks() - DateTime::kUnixEpochTicks) / kTicksPerMs;
    ThePackage()->SendNotification(notification, ChannelId);
}

std::vector<LocalNotificationData> AndroidLocalNotificationsPlatform::GetFutureScheduledNotifications() {
    const DateTime now = DateTime::Now();
    // These bounds are the calendar's own range in milliseconds. Testing against them before the
    // multiplication below also keeps ms * kTicksPerMs from overflowing.
    constexpr std::int64_t kLowestMs = -DateTime::kUnixEpochTicks / kTicksPerMs;
    constexpr std::int64_t kHighestMs = (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / kTicksPerMs;
    std::vector<LocalNotificationData> future;
    for (const auto& intent : QvLocalNotificationsHelper::GetSavedNotificationIntents()) {
        const auto ms = intent.Get<std::int64_t>("FireTime");
        if (ms < kLowestMs || ms > kHighestMs) continue;  // off the calendar: not a time to list
        // Converted to local time so that it can be compared with now and listed as wall-clock
        // time.
        const DateTime fire = DateTime(DateTime::kUnixEpochTicks + ms * kTicksPerMs, DateTimeKind::Utc).ToLocalTime();
        if (fire <= now) continue;
        // A missing title or body becomes an empty string. The icons are left empty, so a listed
        // entry does not tell which icons it was scheduled with.
        future.emplace_back(intent.Get<std::int32_t>("Id"), intent.Get<std::optional<std::string>>("Title").value_or(""),
                            intent.Get<std::optional<std::string>>("Body").value_or(""), fire, "", "");
    }
    // The stable sort keeps the saved order for notifications due at the same time.
    std::stable_sort(future.begin(), future.end(), [](const LocalNotificationData& a, const LocalNotificationData& b) {
        return a.ScheduledTime() < b.ScheduledTime();
    });
    return future;
}

// Covers those still to come; notifications already on display are left to
// RemoveDeliveredNotifications.
void AndroidLocalNotificationsPlatform::UnscheduleAll() {
    ThePackage()->CancelAllScheduledNotifications();
}

void AndroidLocalNotificationsPlatform::RemoveDeliveredNotifications() {
    ThePackage()->CancelAllDisplayedNotifications();
}

}  // namespace Tarrow::Modules::LocalNotifications
