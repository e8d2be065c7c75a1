#pragma once
// The do-nothing interstitial unit when interstitials may not show: it never loads and a show is refused
// without calling the close action.

#include <string>

#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IInterstitialUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/ILoadingStateContainer.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty {

class EmptyInterstitial : public Api::AdUnits::IInterstitialUnit,
                          public Api::AdUnits::ILoadingStateContainer {
public:
    static constexpr const char* ClassName = "EmptyInterstitial";
    static constexpr const char* TryAgainTimerName = "TryAgainTimer";

    std::string AdUnitId() const override { return ClassName; }
    bool IsLoaded() const override { return false; }
    void DestroyAdUnit() override {}
    std::string LatestAdResponseInfo() const override { return ClassName; }
    bool Show(std::function<void()> onCloseInterstitial) override;
    Units::LoadingState LoadingState() const override { return Units::LoadingState::None; }
    const Units::LastTimesMap& LastTimesMap() const override { return _lastTimes; }

    // Never started: the ads debug pages read the current unit's retry timer and find it idle.
    const Common::AdTimer& TryAgainTimer() const { return _tryAgainTimer; }

private:
    Units::LastTimesMap _lastTimes = NewLastTimesMap();
    Common::AdTimer _tryAgainTimer{0, nullptr, TryAgainTimerName};
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty
