/*
 * Both directions hand the work to DateTimeBinary, so the stored fire-time format has one
 * definition shared by writing and reading.
 */
#include "Tarrow/Modules/LocalNotifications/LocalNotificationsData.h"

#include "Tarrow/Time/DateTimeBinary.h"

namespace Tarrow::Modules::LocalNotifications {

std::int64_t ScheduledNotification::ToBinary(const DateTime& time) {
    return DateTimeBinary::ToBinary(time);
}

DateTime ScheduledNotification::FromBinary(std::int64_t binary) {
    return DateTimeBinary::FromBinary(binary);
}

}  // namespace Tarrow::Modules::LocalNotifications
