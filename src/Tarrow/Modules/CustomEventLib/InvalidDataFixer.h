#pragma once
// Rebuilds an engagement record that does not read: the name lists and counters are taken when they
// read, each date when it reads (else now). When even that fails, the text is kept under
// "<key>_corrupt" and a new record starts.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Tarrow/Modules/CustomEventLib/Data.h"
#include "Tarrow/Modules/CustomEventLib/EventCounts.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::CustomEvents {

class InvalidDataFixer {
public:
    struct PartialData {
        std::vector<std::string> WaitingToBeSentEvents;
        std::vector<std::string> TriggeredConditions;
        EventCounts Events;
    };

    static Data FixData(std::string_view key);
};

}  // namespace Tarrow::CustomEvents

template <>
struct Tarrow::JsonContract<Tarrow::CustomEvents::InvalidDataFixer::PartialData> {
    using P = Tarrow::CustomEvents::InvalidDataFixer::PartialData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("WaitingToBeSentEvents", &P::WaitingToBeSentEvents),
                               JsonField("TriggeredConditions", &P::TriggeredConditions),
                               JsonField("Events", &P::Events));
    }
};
