#pragma once
// The ad module's wrappers as the panels reach them; none until the module has set them up.

#include "Tarrow/Adapters/IInterstitialAd.h"
#include "Tarrow/Adapters/IMrecAd.h"
#include "Tarrow/Adapters/IRewardedAd.h"
#include "Tarrow/Framework/ServiceLocator.h"

namespace Tarrow {

class Ads {
public:
    static IMrecAd* Mrec() { return ServiceLocator<IMrecAd>::Instance().get(); }
    static IInterstitialAd* Interstitial() { return ServiceLocator<IInterstitialAd>::Instance().get(); }
    static IRewardedAd* Rewarded() { return ServiceLocator<IRewardedAd>::Instance().get(); }
};

}  // namespace Tarrow
