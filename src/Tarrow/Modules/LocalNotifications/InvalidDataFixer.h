#pragma once
// Reads an old notifications record whose schedule does not read: the counters, the target message and
// the asked flag are taken, the schedule left empty. Member names match exactly first and otherwise
// without regard to case, as records of earlier versions wrote them in either case.

#include <cstdint>
#include <string_view>
#include <tuple>

#include "Tarrow/Modules/LocalNotifications/HourCounter.h"
#include "Tarrow/Modules/LocalNotifications/NotificationDataMigrator.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::LocalNotifications {

class InvalidDataFixer {
public:
    struct PartialData {
        HourCounter AppOpenedHourCounter;
        std::int32_t TargetMessageId = -1;
        std::int32_t RoundsPlayed = 0;
        std::int32_t CountOfOpenAppByNotification = 0;
        bool WasConfirmationAsked = false;
    };

    // Raises when even these members do not read.
    static NotificationDataMigrator::OldData FixData(std::string_view key);
};

}  // namespace Tarrow::Modules::LocalNotifications

template <>
struct Tarrow::JsonContract<Tarrow::Modules::LocalNotifications::InvalidDataFixer::PartialData> {
    using T = Tarrow::Modules::LocalNotifications::InvalidDataFixer::PartialData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("AppOpenedHourCounter", &T::AppOpenedHourCounter),
                               JsonField("TargetMessageId", &T::TargetMessageId),
                               JsonField("RoundsPlayed", &T::RoundsPlayed),
                               JsonField("CountOfOpenAppByNotification", &T::CountOfOpenAppByNotification),
                               JsonField("WasConfirmationAsked", &T::WasConfirmationAsked));
    }
};
