#pragma once
// The VIP service's input over the platform's subscription service.
#include <memory>

#include "Tarrow/Modules/VipStatus/ISubscriptionState.h"

namespace Tarrow::Modules::VipStatus {

class SdkSubscriptionState : public ISubscriptionState {
public:
    // Follows the platform service from now on; the service's listeners outlive this object harmlessly.
    SdkSubscriptionState();

    bool IsActive(const std::string& subscriptionId) const override;
    bool IsReady() const override;
    Event<>& OnReady() override { return onReady_; }
    Event<const std::string&>& OnFailure() override { return onFailure_; }
    Event<const std::string&>& OnGranted() override { return onGranted_; }

private:
    Event<> onReady_;
    Event<const std::string&> onFailure_;
    Event<const std::string&> onGranted_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Tarrow::Modules::VipStatus
