#pragma once
// The rewarded video's client over the Android rewarded proxy; a unit makes one per load, for the
// regular or the on-demand ("fast") unit id. Nothing feeds OnAdFailedToShow: it is never raised.

#include <memory>

#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobRewardedClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/AFullScreenClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobRewardedClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

class QVAdmobRewarded final : public AFullScreenClient<Api::Clients::IAdmobRewardedClient,
                                                       Platforms::Android::QVAdmobRewardedClient> {
    // Only the two makers below can build one.
    struct Key {};

public:
    QVAdmobRewarded(Key, std::string adUnitId);

    static std::unique_ptr<QVAdmobRewarded> CreateNormal(std::string adUnitId);
    static std::unique_ptr<QVAdmobRewarded> CreateFast(std::string adUnitId);

    Event<std::string>& OnAdFailedToShow() override { return events_->OnAdFailedToShow; }
    Event<>& OnUserEarnedReward() override { return events_->OnUserEarnedReward; }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
