/*
 * Adds amounts to counters in a private in-memory record and reports them as log text. Minutes and
 * days are worked out from that record on each call, so a printed block shows the state at that
 * moment.
 */
#include "Tarrow/Modules/CustomEventLib/MockNativeCustomEvents.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::CustomEvents {

void MockNativeCustomEvents::IncreaseEvent(CustomEventTrigger eventType, int amount, bool /*checkEvents*/) {
    // Logged before the addition, and with the amount, not the resulting total.
    Debug::Log(TextFormat::Format("[CEL Mock] IncreaseEvent: {0} amount {1} Time {2}\n", eventType, amount,
                                  static_cast<float>(Data::SecondsSinceStart())));
    // The amount is not range-checked, so a negative one lowers the counter.
    data_.Events[eventType] += amount;
}

std::int64_t MockNativeCustomEvents::TotalMinutesPlayed() const {
    return data_.MinutesPlayed();
}

std::int32_t MockNativeCustomEvents::NumDaysSinceInstallation() const {
    // Measured against the current UTC time, so the result can change with no event counted.
    return data_.DaysSinceInstallation(DateTime::UtcNow());
}

void MockNativeCustomEvents::PrintEventCounters(const std::string& extra) const {
    // Built as one text and logged once, which keeps the block together.
    std::string text = extra + " EventsCounters :\n";
    text += "TotalMinutesPlayed " + std::to_string(TotalMinutesPlayed()) + "\n";
    text += "TotalDailySessions " + std::to_string(data_.Events.Get(CustomEventTrigger::DailySession)) + "\n";
    text += "NumSessionsPlayedSinceInstallation " +
            std::to_string(data_.Events.Get(CustomEventTrigger::StartSession)) + "\n";
    text += "TotalStartGame " + std::to_string(data_.Events.Get(CustomEventTrigger::StartGame)) + "\n";
    text += "TotalEndGame " + std::to_string(data_.Events.Get(CustomEventTrigger::EndGame)) + "\n";
    text += "NumDaysSinceInstallation " + std::to_string(NumDaysSinceInstallation()) + "\n";
    Debug::Log(text);
}

}  // namespace Tarrow::CustomEvents
