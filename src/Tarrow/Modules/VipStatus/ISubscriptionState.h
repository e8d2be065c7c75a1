#pragma once
// The outside input of the VIP service: which subscription ids are active now, whether the source is
// ready, its one-time ready and failure signals and its grant notices, all on the main thread.
#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::VipStatus {

class ISubscriptionState {
public:
    virtual ~ISubscriptionState() = default;
    virtual bool IsActive(const std::string& subscriptionId) const = 0;
    virtual bool IsReady() const = 0;
    virtual Event<>& OnReady() = 0;
    // (error text)
    virtual Event<const std::string&>& OnFailure() = 0;
    // (product id of the subscription just granted)
    virtual Event<const std::string&>& OnGranted() = 0;
};

}  // namespace Tarrow::Modules::VipStatus
