/*
 * Passes the platform subscription service's ready, failure and grant signals on as its own
 * events. IsActive and IsReady ask that service afresh on each call, so no copy here can go stale.
 */
#include "Tarrow/Modules/VipStatus/SdkSubscriptionState.h"

#include "platform/sdk/Subscriptions.h"

namespace Tarrow::Modules::VipStatus {

using Platform::Sdk::Subscriptions;

SdkSubscriptionState::SdkSubscriptionState() {
    auto& service = Subscriptions::Instance();
    // The lambdas capture this; the weak token expires with the object and turns later signals
    // into nothing.
    std::weak_ptr<int> alive = alive_;
    service.OnReady([this, alive] {
        if (!alive.expired()) onReady_.Raise();
    });
    service.OnFailure([this, alive](const std::string& error) {
        if (!alive.expired()) onFailure_.Raise(error);
    });
    service.OnGranted([this, alive](const std::string& productId) {
        if (!alive.expired()) onGranted_.Raise(productId);
    });
}

bool SdkSubscriptionState::IsActive(const std::string& subscriptionId) const {
    return Subscriptions::Instance().IsActive(subscriptionId);
}

bool SdkSubscriptionState::IsReady() const {
    return Subscriptions::Instance().IsReady();
}

}  // namespace Tarrow::Modules::VipStatus
