#pragma once
// What the notifications module needs of the operating system. Any call may throw; the module logs it.

#include <optional>
#include <vector>

#include "Tarrow/Modules/LocalNotifications/LocalNotificationData.h"
#include "Tarrow/Modules/LocalNotifications/PermissionStatus.h"
#include "engine/Task.h"

namespace Tarrow::Modules::LocalNotifications {

class ILocalNotificationsPlatform {
public:
    virtual ~ILocalNotificationsPlatform() = default;

    virtual PermissionStatusType PermissionStatus() = 0;
    virtual void Initialize(bool isHandledManually) = 0;
    virtual std::optional<LocalNotificationData> GetLastReceivedNotification() = 0;
    // True granted, false denied, cancelled when the request ended without an answer; none where no
    // request applies.
    virtual std::optional<Engine::Task<bool>> RequestNotificationPermissionAsync() = 0;
    virtual void ScheduleNotification(const LocalNotificationData& data) = 0;
    // Still to fire, by time.
    virtual std::vector<LocalNotificationData> GetFutureScheduledNotifications() = 0;
    virtual void UnscheduleAll() = 0;
    virtual void RemoveDeliveredNotifications() = 0;
    virtual void TriggerEvent() = 0;
    // For the debug page.
    virtual bool IsHandledManually() const = 0;
};

}  // namespace Tarrow::Modules::LocalNotifications
