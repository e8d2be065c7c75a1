/*
 * Reaches one rewarded ad from its load through its show to its end. Requests go in as plain calls
 * and outcomes come back as events, so a user subscribes before calling LoadAd or Show.
 */
#pragma once
// What a rewarded unit holds of one load: the events arrive on the main thread.

#include <cstdint>
#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api::Clients {

class IAdmobRewardedClient {
public:
    virtual ~IAdmobRewardedClient() = default;
    virtual Event<>& OnAdLoaded() = 0;
    virtual Event<std::string>& OnAdFailedToLoad() = 0;
    virtual Event<std::string>& OnAdFailedToShow() = 0;
    virtual Event<>& OnAdOpening() = 0;
    virtual Event<>& OnAdClosed() = 0;
    // Apart from OnAdClosed, so closing alone does not stand for a reward.
    virtual Event<>& OnUserEarnedReward() = 0;
    // Value in micros, then currency, as for the banner client.
    virtual Event<std::int64_t, std::string>& OnPaidEvent() = 0;
    virtual Event<>& OnAdClicked() = 0;
    virtual Event<>& OnAdImpressionRecorded() = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::Clients
