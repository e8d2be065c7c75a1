#pragma once
// The rewarded video unit: a fresh client for every load, a load at creation, a retry 10 s after a failed
// load, and the next load after each close. The reward is decided at the close: granted only when the
// earned-reward event came after the latest show started. With nothing loaded and an on-demand unit id
// configured, a show is handed to a new AdmobFastRewarded, which this unit keeps until its flow ends
// and releases a frame later. Callbacks and close actions that fail are logged and the close goes on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/ILoadingStateContainer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IRewardedUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobRewardedClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobFastRewarded.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/LoadingState.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/FullScreenClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitHandlers.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobRewarded final : public Api::AdUnits::IRewardedUnit, public Api::AdUnits::ILoadingStateContainer {
public:
    static constexpr float DefaultTryAgainTimeInSeconds = 10;

    using ClientCreator = AdmobFastRewarded::ClientCreator;
    using Action = std::function<void()>;

    // No fast client maker: no on-demand fallback.
    AdmobRewarded(ClientCreator clientCreator, ClientCreator fastClientCreator,
                  std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, Action onShowAction,
                  Action onCloseAction);
    ~AdmobRewarded() override;
    AdmobRewarded(const AdmobRewarded&) = delete;
    AdmobRewarded& operator=(const AdmobRewarded&) = delete;

    std::string AdUnitId() const override;
    bool IsLoaded() const override;
    void DestroyAdUnit() override;
    std::string MediationAdapterClassName() const override;
    bool Show(RewardedAdCallbacks rewardedAdCallbacks) override;
    Units::LoadingState LoadingState() const override { return _loadingState; }
    const Units::LastTimesMap& LastTimesMap() const override { return _lastTimesMap; }

    // An on-demand ad now, whatever is loaded; false (logged) without an on-demand unit id.
    bool ShowFastRewarded(RewardedAdCallbacks rewardedAdCallbacks);
    // Replaces the client with a new one and requests an ad (also the test-device reload's way in).
    void Load();

    const Common::AdTimer& TryAgainTimer() const { return _tryAgainTimer; }
    // On-demand units whose flow has not ended yet (or ended this frame).
    size_t LiveFastUnits() const { return _fastUnits.size(); }

private:
    // Binds the rewarded client's own events besides the common ones.
    void BindRewardEvents(Api::Clients::IAdmobRewardedClient& client);
    FullScreenClient<Api::Clients::IAdmobRewardedClient>::Handlers Handlers();
    void ReleaseEndedFastUnits();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleOnAdOpening();
    void HandleOnAdClosed();
    void HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency);

    Units::LoadingState _loadingState = Units::LoadingState::None;
    Units::LastTimesMap _lastTimesMap = NewLastTimesMap();
    FullScreenClient<Api::Clients::IAdmobRewardedClient> _client;
    ClientCreator _fastClientCreator;
    std::shared_ptr<Revenue::PaidEventsSender> _paidEventsSender;
    Common::AdTimer _tryAgainTimer;
    Action _defaultOnShowAction;
    Action _defaultOnCloseAction;
    bool _mustRewardUser = false;
    RewardedAdCallbacks _rewardedAdCallbacks;
    std::vector<std::unique_ptr<AdmobFastRewarded>> _fastUnits;
    bool _destroyed = false;
    UnitHandlers handlers_{this};
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
