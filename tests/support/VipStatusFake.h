/*
 * Answers the VIP interface from plain values: public fields for the perks, and setters for the
 * subscriptions, the daily bonus and the module status. Changing a value notifies no listener, so
 * code under test sees it the next time it asks. A test that needs a notification can raise the
 * event through its accessor.
 */
#pragma once
// A settable VIP service for tests: Ready from the start, its events never raised.
#include "Tarrow/Modules/VipStatus/IVipStatus.h"

namespace Tarrow::Modules::VipStatus {

class VipStatusFake : public IVipStatus {
public:
    VipStatusFake() {
        status_ = ModuleStatus::Ready;
        onVipStatusReady_.Raise();  // nobody can have subscribed yet
    }

    ModuleStatus Status() const override { return status_; }
    Event<const std::string&>& OnVipGranted() override { return onVipGranted_; }
    Event<>& OnVipStatusReady() override { return onVipStatusReady_; }
    bool IsNoAds() const override { return NoAds; }
    bool IsDoubleExp() const override { return DoubleExp; }
    float CoinsMultiplier() const override { return Multiplier; }
    std::vector<std::string> GetSubscriptions() const override { return subscriptions_; }
    // The same list as GetSubscriptions: each subscription a test sets counts as active.
    std::vector<std::string> GetActiveSubscriptions() const override { return subscriptions_; }
    std::vector<Inventory::ItemConfig> GetDailyBonusItems() const override { return bonusItems_; }
    float GetDailyBonusTimeout() const override { return 0; }
    VipDailyBonusStatus GetVipDailyBonusStatus() const override { return bonusStatus_; }
    // Collecting changes nothing here; the status and the items stay as they are until the test
    // sets others.
    void CollectDailyBonus() override {}

    void SetSubscriptions(std::vector<std::string> ids) { subscriptions_ = std::move(ids); }
    void SetDailyBonusItems(std::vector<Inventory::ItemConfig> items) { bonusItems_ = std::move(items); }
    void SetDailyBonusStatus(VipDailyBonusStatus status) { bonusStatus_ = status; }
    // Stores the status only. Going back to Ready this way does not raise OnVipStatusReady.
    void SetStatus(ModuleStatus status) { status_ = status; }

    bool NoAds = false;
    bool DoubleExp = false;
    float Multiplier = 1;

private:
    // Holds only until the constructor body runs, which replaces it with Ready.
    ModuleStatus status_ = ModuleStatus::WaitingInitialization;
    std::vector<std::string> subscriptions_;
    std::vector<Inventory::ItemConfig> bonusItems_;
    VipDailyBonusStatus bonusStatus_ = VipDailyBonusStatus::Unavailable;
    Event<const std::string&> onVipGranted_;
    Event<> onVipStatusReady_;
};

}  // namespace Tarrow::Modules::VipStatus
