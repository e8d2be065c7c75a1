#pragma once
// The engagement record kept under "custom_event_lib_data": the names of passing rules still to send and
// those already sent, the activity counters and two UTC dates. A new record starts at the device's
// current UTC time with one daily session.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Tarrow/Modules/CustomEventLib/EventCounts.h"
#include "Tarrow/Serialization/JsonField.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::CustomEvents {

struct Data {
    std::vector<std::string> WaitingToBeSentEvents;
    std::vector<std::string> TriggeredConditions;
    EventCounts Events;
    DateTime InstalationDate;
    DateTime DailySessionTimeStamp;

    Data() { InitializeDefaults(); }
    void InitializeDefaults();

    // Whole minutes of play booked so far.
    std::int64_t MinutesPlayed() const { return Events.Get(CustomEventTrigger::SecondsPlayed) / 60; }
    // Whole days from the installation date to `nowUtc`, cut toward zero (negative before it).
    std::int32_t DaysSinceInstallation(const DateTime& nowUtc) const;
    // Seconds of unscaled time since the app started, for the counting log lines.
    static double SecondsSinceStart();
};

}  // namespace Tarrow::CustomEvents

template <>
struct Tarrow::JsonContract<Tarrow::CustomEvents::Data> {
    using D = Tarrow::CustomEvents::Data;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("WaitingToBeSentEvents", &D::WaitingToBeSentEvents),
                               JsonField("TriggeredConditions", &D::TriggeredConditions),
                               JsonField("Events", &D::Events),
                               JsonField("InstalationDate", &D::InstalationDate),
                               JsonField("DailySessionTimeStamp", &D::DailySessionTimeStamp));
    }
};
