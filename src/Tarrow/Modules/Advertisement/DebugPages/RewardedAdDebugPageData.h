#pragma once
// The ads page's rewarded tab: a regular and a forced on-demand show with callbacks that log each step,
// statistics, events, the ids and bans.

#include <string>

#include "Tarrow/Modules/Advertisement/DebugPages/AAdsDebugPageData.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/RewardedAdCallbacks.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

class RewardedAdDebugPageData : public AAdsDebugPageData {
public:
    RewardedAdDebugPageData(AdsDebugPageCommons& commons, DebugMenu::DebugMenuPage& page,
                            DebugMenu::DebugMenuSystem* menuSystem, std::string& stringBuilder);

    std::string Name() const override { return "Rewarded"; }
    void PopulatePage() override;
    std::string CommonlyNeededInfo() override;
    // Nothing unless the mediation's rewarded unit is the real one.
    void ForceShowFastRewarded() const;

    const Wrappers::RewardedAd::RewardedActions& LoggingRewardedActions() const { return _loggingRewardedActions; }
    const Mediation::Implementation::Units::RewardedAdCallbacks& LoggingFastRewardedCallbacks() const {
        return _loggingFastRewardedCallbacks;
    }

private:
    Wrappers::RewardedAd::RewardedActions _loggingRewardedActions;
    Mediation::Implementation::Units::RewardedAdCallbacks _loggingFastRewardedCallbacks;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
