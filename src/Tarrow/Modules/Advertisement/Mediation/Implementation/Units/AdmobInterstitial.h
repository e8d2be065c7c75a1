#pragma once
// The interstitial unit: a fresh client (and platform ad object) for every load, a load at creation,
// a retry 10 s after a failed load, a show only when an ad is loaded, and the next load as soon as the
// shown ad is closed. A close action that fails is logged and the close goes on, so the next load is
// never skipped. After DestroyAdUnit it answers empty and requests nothing.

#include <functional>
#include <memory>
#include <string>

#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IInterstitialUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/ILoadingStateContainer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobInterstitialClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/FullScreenClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/LoadingState.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitHandlers.h"

namespace Tarrow::Modules::Advertisement::Revenue {
class PaidEventsSender;
}

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobInterstitial final : public Api::AdUnits::IInterstitialUnit, public Api::AdUnits::ILoadingStateContainer {
public:
    static constexpr float DefaultTryAgainTimeInSeconds = 10;

    using ClientCreator = FullScreenClient<Api::Clients::IAdmobInterstitialClient>::Creator;
    using Action = std::function<void()>;

    AdmobInterstitial(ClientCreator clientCreator, std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender,
                      Action onShowAction, Action onCloseAction);
    ~AdmobInterstitial() override;
    AdmobInterstitial(const AdmobInterstitial&) = delete;
    AdmobInterstitial& operator=(const AdmobInterstitial&) = delete;

    std::string AdUnitId() const override;
    bool IsLoaded() const override;
    void DestroyAdUnit() override;
    std::string LatestAdResponseInfo() const override;
    bool Show(std::function<void()> onCloseInterstitial) override;
    Units::LoadingState LoadingState() const override { return _loadingState; }
    const Units::LastTimesMap& LastTimesMap() const override { return _lastTimesMap; }

    // Replaces the client with a new one and requests an ad (also the test-device reload's way in).
    void Load();

    const Common::AdTimer& TryAgainTimer() const { return _tryAgainTimer; }

private:
    FullScreenClient<Api::Clients::IAdmobInterstitialClient>::Handlers Handlers();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency);

    Units::LoadingState _loadingState = Units::LoadingState::None;
    Units::LastTimesMap _lastTimesMap = NewLastTimesMap();
    FullScreenClient<Api::Clients::IAdmobInterstitialClient> _client;
    std::shared_ptr<Revenue::PaidEventsSender> _paidEventsSender;
    Common::AdTimer _tryAgainTimer;
    Action _defaultOnShowAction;
    Action _defaultOnCloseAction;
    Action _onCloseInterstitialAction;
    bool _destroyed = false;
    UnitHandlers handlers_{this};
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
