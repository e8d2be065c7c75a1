#pragma once
// The notifications module on Android: the engine's notifications package, Android's permission request
// and the library's Java helper. On Android 13 and later it paces the permission request: it waits for
// a number of end-of-round moments (kept across runs), is offered through the user-distraction queue
// unless the game triggers it itself, and is made at most once per local calendar day.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Configuration/NotificationTextures.h"
#include "Tarrow/Events/UserDistractionsHandler.h"
#include "Tarrow/Modules/LocalNotifications/ILocalNotificationsPlatform.h"
#include "Tarrow/Time/DateTime.h"
#include "engine/TaskCompletionSource.h"

namespace Platform::Android {
class AndroidNotificationCenter;
}

namespace Tarrow::Modules::LocalNotifications {

class AndroidLocalNotificationsPlatform : public ILocalNotificationsPlatform {
public:
    static constexpr std::string_view ChannelId = "game_channel0";
    static constexpr std::string_view ChannelName = "Default Channel";
    static constexpr std::string_view ChannelDescription = "Game notification";
    static constexpr int ChannelImportance = 3;
    static constexpr std::string_view EndRoundEventsKey = "notifications_endround_events";
    static constexpr std::string_view LastRequestDateTimeKey = "notifications_last_requested";
    static constexpr std::int32_t DefaultRoundsToWait = 7;

    AndroidLocalNotificationsPlatform() = default;
    ~AndroidLocalNotificationsPlatform() override;
    AndroidLocalNotificationsPlatform(const AndroidLocalNotificationsPlatform&) = delete;
    AndroidLocalNotificationsPlatform& operator=(const AndroidLocalNotificationsPlatform&) = delete;

    PermissionStatusType PermissionStatus() override;
    void Initialize(bool isHandledManually) override;
    std::optional<LocalNotificationData> GetLastReceivedNotification() override;
    std::optional<Engine::Task<bool>> RequestNotificationPermissionAsync() override;
    void ScheduleNotification(const LocalNotificationData& data) override;
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() override;
    void UnscheduleAll() override;
    void RemoveDeliveredNotifications() override;
    void TriggerEvent() override;
    bool IsHandledManually() const override { return _isHandledManually; }

    bool TryShowNotificationRequest();
    std::int32_t TriggerEventsReceived() const { return _triggerEventsReceived; }
    const DateTime& LastRequestDateTime() const { return _lastRequestDateTime; }
    std::int32_t RoundsToWait() const { return _roundsToWait; }

    // The icon id when the declination's list names it exactly, else the default.
    static std::string CheckIcon(const std::string& iconId, std::string_view defaultId,
                                 const std::vector<NotificationTextures>* icons);

private:
    static void CreateChannel(Platform::Android::AndroidNotificationCenter& package);
    void RequestNotificationPermissionInternal();
    UserDistractionsHandler::DistractionAction DistractionAction();

    bool _isHandledManually = false;
    std::int32_t _triggerEventsReceived = 0;
    DateTime _lastRequestDateTime{0, DateTimeKind::Local};
    std::int32_t _roundsToWait = DefaultRoundsToWait;
    std::optional<Engine::TaskCompletionSource<bool>> _requestPermissionTcs;
    bool queued_ = false;
};

}  // namespace Tarrow::Modules::LocalNotifications
