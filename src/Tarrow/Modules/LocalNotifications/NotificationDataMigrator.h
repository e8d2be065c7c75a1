#pragma once
// Loads the notifications record, importing once the record of earlier versions ("local_notofications",
// spelled so). The imported record is written under the new key before the old key goes, so a crash in
// between imports it again rather than losing its counters. A record that does not read is logged, its
// text kept under "<key>_corrupt", and a fresh one used.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Tarrow/Modules/LocalNotifications/HourCounter.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotificationsData.h"
#include "Tarrow/Serialization/JsonField.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::LocalNotifications {

class NotificationDataMigrator {
public:
    static constexpr std::string_view OldDataKey = "local_notofications";
    static constexpr std::string_view DataSaveId = "local_notifications_data";

    struct NotificationRef {
        std::int32_t requestId = 0;
        std::int32_t messageId = 0;
        std::string largeIconId;
        std::string iconId;
        DateTime time;
    };

    struct OldData {
        HourCounter AppOpenedHourCounter;
        std::vector<NotificationRef> scheduledNotifications;
        std::int32_t targetMessageId = -1;
        std::int32_t roundsPlayed = 0;
        std::int32_t countOfOpenAppByNotification = 0;
        bool wasConfirmationAsked = false;
    };

    static LocalNotificationsData LoadData();
    static LocalNotificationsData Convert(const OldData& old);
    // Keeps what is stored under `key` as it stands under "<key>_corrupt".
    static void KeepAside(std::string_view key);

private:
    static OldData LoadOldData();
};

}  // namespace Tarrow::Modules::LocalNotifications

template <>
struct Tarrow::JsonContract<Tarrow::Modules::LocalNotifications::NotificationDataMigrator::NotificationRef> {
    using T = Tarrow::Modules::LocalNotifications::NotificationDataMigrator::NotificationRef;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("requestId", &T::requestId), JsonField("messageId", &T::messageId),
                               JsonField("largeIconId", &T::largeIconId), JsonField("iconId", &T::iconId),
                               JsonField("time", &T::time));
    }
};

template <>
struct Tarrow::JsonContract<Tarrow::Modules::LocalNotifications::NotificationDataMigrator::OldData> {
    using T = Tarrow::Modules::LocalNotifications::NotificationDataMigrator::OldData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("AppOpenedHourCounter", &T::AppOpenedHourCounter),
                               JsonField("scheduledNotifications", &T::scheduledNotifications),
                               JsonField("targetMessageId", &T::targetMessageId),
                               JsonField("roundsPlayed", &T::roundsPlayed),
                               JsonField("countOfOpenAppByNotification", &T::countOfOpenAppByNotification),
                               JsonField("wasConfirmationAsked", &T::wasConfirmationAsked));
    }
};
