#pragma once
// The do-nothing unit of a banner kind (footer or medium rectangle) that may not show ads: nothing loads,
// nothing shows, so callers use it as they would a real unit.

#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/ILoadingStateContainer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IMrecUnit.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty {

class EmptyBanner : public Api::AdUnits::IMrecUnit, public Api::AdUnits::ILoadingStateContainer {
public:
    static constexpr const char* ClassName = "EmptyBanner";

    std::string AdUnitId() const override { return ClassName; }
    bool IsLoaded() const override { return false; }
    void DestroyAdUnit() override {}
    Size AdSizeInPixels() const override { return {}; }
    Size AdSizeInDp() const override { return {}; }
    bool CurrentlyVisible() const override { return false; }
    std::string LatestAdResponseInfo() const override { return ClassName; }
    void SetPositionToTop() override {}
    void SetPositionToBottom() override {}
    // Leaves a breadcrumb; never becomes visible.
    bool SetVisibility(bool setToVisible) override;
    void SetPosition(int, int, bool) override {}
    void SetPositionBasedOnPercentage(float, float) override {}
    Units::LoadingState LoadingState() const override { return Units::LoadingState::None; }
    const Units::LastTimesMap& LastTimesMap() const override { return _lastTimes; }
    void PauseTimers() {}
    void ResumeTimers() {}

private:
    Units::LastTimesMap _lastTimes = NewLastTimesMap();
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty
