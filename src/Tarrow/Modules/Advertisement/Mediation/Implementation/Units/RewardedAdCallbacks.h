#pragma once
// The callbacks of one rewarded show; any may be empty and is then not called. The rewarded unit names
// them as its own.

#include <functional>
#include <string>

#include "Tarrow/Modules/Advertisement/Wrappers/FastRewardedFailureCause.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

struct RewardedAdCallbacks {
    std::function<void(bool isFastRewarded)> OnAdShown;
    std::function<void()> OnRewardUser;
    std::function<void()> OnAdCanceled;
    std::function<void(bool isFastRewarded)> OnAdClosed;
    std::function<void(Wrappers::FastRewardedFailureCause cause, std::string error)> OnFastAdFailed;
    std::function<void()> OnFastAdRequested;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
