#pragma once
// An in-memory stand-in for the counters the iOS import writes through: it counts into a record of its
// own and never touches the stored one, checks no rules and sends nothing.

#include <string>

#include "Tarrow/Modules/CustomEventLib/Data.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLibIosMig.h"

namespace Tarrow::CustomEvents {

class MockNativeCustomEvents : public ICustomEventLibIosMig {
public:
    // Counts without checking, whatever checkEvents says.
    void IncreaseEvent(CustomEventTrigger eventType, int amount, bool checkEvents) override;
    Data& GetData() override { return data_; }
    void Save() override {}
    void CheckTriggers(bool /*fireEvents*/) {}
    // Logs `extra` and the counter block.
    void PrintEventCounters(const std::string& extra) const;

    // The counter reads, worked out as the module does.
    std::int64_t TotalMinutesPlayed() const;
    std::int32_t NumDaysSinceInstallation() const;

private:
    Data data_;
};

}  // namespace Tarrow::CustomEvents
