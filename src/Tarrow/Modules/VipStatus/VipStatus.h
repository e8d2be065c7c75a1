#pragma once
// The VIP perks of the player's active subscriptions ("VipConfig" says which subscriptions the game
// knows and what each gives) and the daily bonus, collectable once per local calendar day on the online
// clock. Ready once the subscription input has become ready or has failed, whichever comes first.
#include <memory>
#include <optional>

#include "Tarrow/Framework/PersistentSingletonComponent.h"
#include "Tarrow/Modules/Inventory/IInventory.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Modules/VipStatus/ISubscriptionState.h"
#include "Tarrow/Modules/VipStatus/IVipStatus.h"
#include "Tarrow/Modules/VipStatus/VipConfig.h"
#include "Tarrow/Modules/VipStatus/VipStatusPrefs.h"
#include "Tarrow/Time/IOnlineTime.h"

namespace Tarrow::Modules::VipStatus {

class VipStatus : public PersistentSingletonComponent<VipStatus>, public IVipStatus {
    ENGINE_TYPE_NAME("Tarrow.Modules.VipStatus.VipStatus")
public:
    static constexpr const char* RemoteConfigKey = "VipConfig";

    // Throws an argument error for a missing remote configuration, inventory or input.
    void Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfig, std::shared_ptr<ISubscriptionState> input,
                    Inventory::IInventory* inventory, std::shared_ptr<const IOnlineTime> onlineTime);

    ModuleStatus Status() const override { return status_; }
    void SetStatus(ModuleStatus status) { status_ = status; }
    Event<const std::string&>& OnVipGranted() override { return onVipGranted_; }
    Event<>& OnVipStatusReady() override { return onVipStatusReady_; }

    bool IsNoAds() const override;
    bool IsDoubleExp() const override;
    float CoinsMultiplier() const override;
    std::vector<std::string> GetSubscriptions() const override;
    std::vector<std::string> GetActiveSubscriptions() const override;
    std::vector<Inventory::ItemConfig> GetDailyBonusItems() const override;
    const SubscriptionConfig* FirstPlan() const override {
        return config && !config->Subscriptions.empty() ? &config->Subscriptions.front() : nullptr;
    }
    float GetDailyBonusTimeout() const override;
    VipDailyBonusStatus GetVipDailyBonusStatus() const override;
    // Stores and flushes the collection first, then grants: a crash between never allows a second bonus.
    void CollectDailyBonus() override;

    const VipConfig& GetConfig() const { return config ? *config : empty_; }
    const VipStatusPrefs* Prefs() const { return prefs.get(); }

private:
    bool IsActive(const SubscriptionConfig& subscription) const;
    bool AnyActive() const;
    void TakeConfigFromRemoteConfig();
    void OnUpdateRemoteConfig();
    void OnGrant(const std::string& productId);
    void BecomeReady();
    // Local now minus the local midnight that starts the collection's day, in seconds; none while the
    // online time is unavailable.
    std::optional<double> SecondsSinceCollectionDayStart() const;
    void EndReadyWait();

    RemoteConfigSystem::IRemoteConfigSystem* remoteConfig = nullptr;
    std::shared_ptr<ISubscriptionState> input;
    Inventory::IInventory* inventory = nullptr;
    std::shared_ptr<const IOnlineTime> onlineTime;
    std::optional<VipConfig> config;
    std::unique_ptr<VipStatusPrefs> prefs;
    ModuleStatus status_ = ModuleStatus::WaitingInitialization;
    // The sources outlive or predecease this service in any order: their listeners check it first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    Event<const std::string&> onVipGranted_;
    Event<> onVipStatusReady_;
    static inline const VipConfig empty_{};
};

}  // namespace Tarrow::Modules::VipStatus
