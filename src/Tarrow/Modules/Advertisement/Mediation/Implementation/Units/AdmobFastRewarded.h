#pragma once
// A one-shot on-demand rewarded ad: loads while the user waits, shows the ad as soon as it arrives and
// gives up after 10 s (a late ad is never shown). Without network it fails at once. The outcome reaches
// the caller only through the callbacks. When its flow ends (closed, failed, timed out) it tells its
// owner, which releases it; released, it destroys its client and so the platform ad object.

#include <functional>
#include <memory>
#include <string>

#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IRewardedUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobRewardedClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/FullScreenClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitHandlers.h"

namespace Tarrow::Modules::Advertisement::Revenue {
class PaidEventsSender;
}

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobFastRewarded final : public Api::AdUnits::IRewardedUnit {
public:
    static constexpr float DefaultTimeout = 10;

    using ClientCreator = FullScreenClient<Api::Clients::IAdmobRewardedClient>::Creator;
    using Action = std::function<void()>;

    AdmobFastRewarded(ClientCreator clientCreator, std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender,
                      Action onShowAction, Action onCloseAction, Action onFlowEnded = nullptr);
    ~AdmobFastRewarded() override;
    AdmobFastRewarded(const AdmobFastRewarded&) = delete;
    AdmobFastRewarded& operator=(const AdmobFastRewarded&) = delete;

    std::string AdUnitId() const override;
    bool IsLoaded() const override;
    void DestroyAdUnit() override;
    std::string MediationAdapterClassName() const override;
    // True in every case.
    bool Show(RewardedAdCallbacks rewardedAdCallbacks) override;

    bool HasExpired() const { return _hasExpired; }
    // Closed, failed or timed out.
    bool FlowEnded() const { return _flowEnded; }
    const Common::AdTimer& TimeoutTimer() const { return _timeoutTimer; }

private:
    void Load();
    // Binds the rewarded client's own events besides the common ones.
    void BindRewardEvents(Api::Clients::IAdmobRewardedClient& client);
    FullScreenClient<Api::Clients::IAdmobRewardedClient>::Handlers Handlers();
    void Fail(Wrappers::FastRewardedFailureCause cause, const std::string& error);
    void EndFlow();
    void HandleTimeout();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleOnAdOpening();
    void HandleOnAdClosed();
    void HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency);

    bool _hasExpired = false;
    FullScreenClient<Api::Clients::IAdmobRewardedClient> _client;
    std::shared_ptr<Revenue::PaidEventsSender> _paidEventsSender;
    Common::AdTimer _timeoutTimer;
    bool _adTimedOut = false;
    bool _mustRewardUser = false;
    bool _flowEnded = false;
    Action _defaultOnShowAction;
    Action _defaultOnCloseAction;
    Action _onFlowEnded;
    RewardedAdCallbacks _rewardedAdCallbacks;
    UnitHandlers handlers_{this};
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
