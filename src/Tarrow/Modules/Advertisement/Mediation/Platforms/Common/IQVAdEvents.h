#pragma once
// The events every ad object of the Java library raises, on the library's callback thread.

#include <cstdint>
#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Common {

class IQVAdEvents {
public:
    virtual ~IQVAdEvents() = default;
    virtual Event<>& OnAdLoaded() = 0;
    virtual Event<std::string>& OnAdFailedToLoad() = 0;           // reason
    virtual Event<std::int64_t, std::string>& OnPaidEvent() = 0;  // value in micros, currency code
    virtual Event<>& OnAdClosed() = 0;
    virtual Event<>& OnAdOpening() = 0;
    virtual Event<>& OnAdClicked() = 0;
    virtual Event<>& OnAdImpressionRecorded() = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Common
