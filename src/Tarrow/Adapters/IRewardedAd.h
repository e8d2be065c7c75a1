#pragma once
// ADAPTER, until the ad module lands: the rewarded-video wrapper, reached through
// ServiceLocator<IRewardedAd> (empty: no wrapper, callers go on without the video).

#include <functional>

namespace Tarrow {

class IRewardedAd {
public:
    struct RewardedActions {
        std::function<void()> OnRewardUser;
        std::function<void()> OnAdCancelled;
        std::function<void()> OnAdShown;
        std::function<void()> OnAdClosed;
        std::function<void()> OnFastAdFailed;
    };

    virtual ~IRewardedAd() = default;
    // A video is loaded.
    virtual bool IsAvailable() const = 0;
    // False when nothing can be shown. The reward may be reported from another thread; failures escaping
    // the actions are the wrapper's to log.
    virtual bool Show(RewardedActions actions) = 0;
};

}  // namespace Tarrow
