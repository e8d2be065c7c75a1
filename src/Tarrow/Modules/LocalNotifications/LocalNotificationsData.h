#pragma once
// The stored record of the notifications module, under "local_notifications_data": the hour counter,
// the generated notifications of the last rebuild (fire-time order), the message of the last one that
// has fired and how often a notification opened the app. Fire times are in the binary date-time form:
// the kind in the two top bits (binary 10 for local time) and the UTC instant's ticks below.

#include <cstdint>
#include <tuple>
#include <vector>

#include "Tarrow/Modules/LocalNotifications/HourCounter.h"
#include "Tarrow/Serialization/JsonField.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::LocalNotifications {

struct ScheduledNotification {
    std::int32_t MessageId = 0;
    std::int64_t FireTime = 0;

    bool operator==(const ScheduledNotification&) const = default;

    // A local time in binary form, and back (as local time; a UTC or unspecified kind is read as such).
    static std::int64_t ToBinary(const DateTime& time);
    static DateTime FromBinary(std::int64_t binary);
};

struct LocalNotificationsData {
    HourCounter AppOpenedHourCounter;
    std::vector<ScheduledNotification> ScheduledNotifications;
    std::int32_t TargetMessageId = -1;
    std::int32_t CountOfOpenAppByNotification = 0;

    bool operator==(const LocalNotificationsData&) const = default;
};

}  // namespace Tarrow::Modules::LocalNotifications

template <>
struct Tarrow::JsonContract<Tarrow::Modules::LocalNotifications::ScheduledNotification> {
    using T = Tarrow::Modules::LocalNotifications::ScheduledNotification;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("MessageId", &T::MessageId), JsonField("FireTime", &T::FireTime));
    }
};

template <>
struct Tarrow::JsonContract<Tarrow::Modules::LocalNotifications::LocalNotificationsData> {
    using T = Tarrow::Modules::LocalNotifications::LocalNotificationsData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("AppOpenedHourCounter", &T::AppOpenedHourCounter),
                               JsonField("ScheduledNotifications", &T::ScheduledNotifications),
                               JsonField("TargetMessageId", &T::TargetMessageId),
                               JsonField("CountOfOpenAppByNotification", &T::CountOfOpenAppByNotification));
    }
};
