#pragma once
// Local re-engagement notifications. At the first focus loss of a run (and again after the game adds a
// custom notification) every notification of the app is cancelled and a fresh series laid out: 39 day
// slots on the odd days after today, all at the hour the player usually leaves once that hour is known
// (else one of 13, 19, 20 per notification), messages in turn after the last one that has fired, merged
// with the custom ones and capped at 64. The hour counter counts local hours, so the learned hour is
// the player's own wall-clock hour. Only what the platform took is recorded. Asks for the permission once
// per run when it was never asked. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Configuration/LocalizationString.h"
#include "Tarrow/Configuration/LocalizedNotificationDefinition.h"
#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Framework/PersistentSingletonComponent.h"
#include "Tarrow/Modules/LocalNotifications/ILocalNotificationsPlatform.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotificationsData.h"
#include "Tarrow/Modules/LocalNotifications/NotificationDataMigrator.h"
#include "Tarrow/Utilities/SeededRandom.h"

namespace Tarrow::Modules::LocalNotifications {

class LocalNotifications : public PersistentSingletonComponent<LocalNotifications>, public IModuleStatus {
    ENGINE_TYPE_NAME("Tarrow.Modules.LocalNotifications.LocalNotifications")
public:
    using Data = LocalNotificationsData;
    using Notification = ScheduledNotification;

    struct Const {
        static constexpr std::string_view DefaultIconId = "app_notification_icon_small";
        static constexpr std::string_view DefaultLargeIconId = "app_notification_icon_large";
    };
    struct LargeIconId {
        static constexpr std::string_view Default = Const::DefaultLargeIconId;
    };

    static constexpr int MaxNotificationsToSchedule = 64;
    static constexpr std::string_view DataSaveId = NotificationDataMigrator::DataSaveId;
    static constexpr std::int32_t DaysRange[] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25,
                                                 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51,
                                                 53, 55, 57, 59, 61, 63, 65, 67, 69, 71, 73, 75, 77};
    static constexpr std::int32_t HoursRange[] = {13, 19, 20};
    static constexpr std::int32_t CustomNotificationStartId = std::size(DaysRange);
    // An hour becomes the preferred one when more rebuilds than this started in it.
    static constexpr std::int32_t PreferredHourThreshold = 5;

    // Throws std::invalid_argument for an empty title or missing definitions.
    void Initialize(bool isHandledManually, const std::string& title,
                    const std::vector<LocalizedNotificationDefinition>* definitions);
    // The same on a platform of the caller's (tests, tools); the module itself uses the Android one.
    void Initialize(bool isHandledManually, const std::string& title,
                    const std::vector<LocalizedNotificationDefinition>* definitions,
                    std::unique_ptr<ILocalNotificationsPlatform> platform);

    void ScheduleNotification(std::int32_t requestId, const std::string& text, double inTimeSeconds,
                              const std::string& smallIcon, const std::string& largeIcon);
    void ClearCustomScheduledNotifications() { customNotifications_.clear(); }
    void TriggerEvent();
    bool HasPermission();
    bool WasAppOpenedByNotification();
    ModuleStatus Status() const override { return status_; }

    // The schedule.
    void ScheduleNotifications();
    void UpdatePreferredHour();
    void UpdateTargetMessageId();
    void ClearAndScheduleNotifications();
    std::vector<LocalNotificationData> GetNotificationListFromAppDeclination();
    std::int32_t GetPreferredHour();

    // Maintenance and test operations of the debug page.
    void ClearData();
    void ClearScheduledNotifications();
    void RemoveDeliveredNotifications();
    void SendTestNotification(float seconds);
    std::vector<LocalNotificationData> GetScheduledNotifications();
    std::string GetNextNotification();
    std::string GetScheduledString();

    // The stored record, loaded on first use.
    Data& SavedData();
    void SaveData();
    ILocalNotificationsPlatform* Platform() const { return platform_.get(); }
    std::optional<LocalNotificationData> LastReceivedNotification();
    std::int32_t PreferredHour() const { return preferredHour_; }
    bool NotificationsWereScheduled() const { return notificationsWereScheduled_; }
    const std::string& LocalizedTitle() const { return localizedTitle_; }
    void SetRandomSeed(std::uint32_t seed) { random_ = SeededRandom(seed); }

protected:
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void CreateRuntimePlatform(bool isHandledManually, std::unique_ptr<ILocalNotificationsPlatform> platform);
    void CheckIfAppWasOpenedByNotification();
    void UpdateLocalisedTitle();
    static Engine::Task<void> RequestPermissionAsync(Engine::Handle<LocalNotifications> self);
    // Runs a platform call; a failure (or no platform) is logged as handled with `failure` and gives the
    // neutral result.
    template <class R, class F>
    R Guarded(const char* failure, F call, R neutral = R{});

    ModuleStatus status_ = ModuleStatus::WaitingInitialization;
    std::string title_;
    std::string localizedTitle_;
    std::vector<LocalizedNotificationDefinition> definitions_;
    bool hasDefinitions_ = false;
    std::vector<LocalNotificationData> customNotifications_;
    // The message index of each day slot of the last generated series.
    std::vector<std::int32_t> slotMessages_;
    std::unique_ptr<ILocalNotificationsPlatform> platform_;
    std::optional<Data> data_;
    std::int32_t preferredHour_ = -1;
    bool notificationsWereScheduled_ = false;
    bool permissionRequested_ = false;
    int localizationToken_ = 0;
    SeededRandom random_;
};

}  // namespace Tarrow::Modules::LocalNotifications
