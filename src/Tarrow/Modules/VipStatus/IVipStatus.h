#pragma once
// The VIP perks of the player's active subscriptions and the daily bonus.
#include <string>
#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Modules/Inventory/ItemConfig.h"
#include "Tarrow/Modules/VipStatus/VipConfig.h"
#include "Tarrow/Modules/VipStatus/VipDailyBonusStatus.h"

namespace Tarrow::Modules::VipStatus {

class IVipStatus : public IModuleStatus {
public:
    // (product id) of a configured subscription just granted.
    virtual Event<const std::string&>& OnVipGranted() = 0;
    // Once, when the service becomes Ready.
    virtual Event<>& OnVipStatusReady() = 0;
    virtual bool IsNoAds() const = 0;
    virtual bool IsDoubleExp() const = 0;
    virtual float CoinsMultiplier() const = 0;
    virtual std::vector<std::string> GetSubscriptions() const = 0;
    virtual std::vector<std::string> GetActiveSubscriptions() const = 0;
    virtual std::vector<Inventory::ItemConfig> GetDailyBonusItems() const = 0;
    // The first configured plan, active or not (what a plan gives); none without one.
    virtual const SubscriptionConfig* FirstPlan() const { return nullptr; }
    virtual float GetDailyBonusTimeout() const = 0;
    virtual VipDailyBonusStatus GetVipDailyBonusStatus() const = 0;
    virtual void CollectDailyBonus() = 0;
};

}  // namespace Tarrow::Modules::VipStatus
