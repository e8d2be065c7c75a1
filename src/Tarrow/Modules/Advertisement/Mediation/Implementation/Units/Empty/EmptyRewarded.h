#pragma once
// The do-nothing rewarded unit when rewarded videos may not show: it never loads and a show is refused
// without calling any callback.

#include <string>

#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/ILoadingStateContainer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IRewardedUnit.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty {

class EmptyRewarded : public Api::AdUnits::IRewardedUnit, public Api::AdUnits::ILoadingStateContainer {
public:
    static constexpr const char* ClassName = "EmptyRewarded";
    static constexpr const char* TryAgainTimerName = "TryAgainTimer";

    std::string AdUnitId() const override { return ClassName; }
    bool IsLoaded() const override { return false; }
    void DestroyAdUnit() override {}
    std::string MediationAdapterClassName() const override { return ClassName; }
    bool Show(RewardedAdCallbacks rewardedAdCallbacks) override;
    Units::LoadingState LoadingState() const override { return Units::LoadingState::None; }
    const Units::LastTimesMap& LastTimesMap() const override { return _lastTimes; }

    // Never started: the ads debug pages read the current unit's retry timer and find it idle.
    const Common::AdTimer& TryAgainTimer() const { return _tryAgainTimer; }

private:
    Units::LastTimesMap _lastTimes = NewLastTimesMap();
    Common::AdTimer _tryAgainTimer{0, nullptr, TryAgainTimerName};
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty
