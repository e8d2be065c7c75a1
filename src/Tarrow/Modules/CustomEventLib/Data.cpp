/*
 * Fills new engagement records and derives elapsed days and running time.
 */
#include "Tarrow/Modules/CustomEventLib/Data.h"

#include "engine/World.h"

namespace Tarrow::CustomEvents {

void Data::InitializeDefaults() {
    const DateTime now = DateTime::UtcNow();
    InstalationDate = now;
    DailySessionTimeStamp = now;
    // Matches the date set above: the first day is already counted, so the first session start
    // does not add it again.
    if (!Events.contains(CustomEventTrigger::DailySession)) Events[CustomEventTrigger::DailySession] = 1;
}

std::int32_t Data::DaysSinceInstallation(const DateTime& nowUtc) const {
    constexpr std::int64_t ticksPerDay = DateTime::kTicksPerSecond * 86'400;
    // Integer division drops the part day: 47 hours give 1.
    return static_cast<std::int32_t>((nowUtc.Ticks() - InstalationDate.Ticks()) / ticksPerDay);
}

double Data::SecondsSinceStart() {
    const Engine::World* world = Engine::World::Current();
    return world ? world->GetTime().UnscaledTime() : 0.0;
}

}  // namespace Tarrow::CustomEvents
