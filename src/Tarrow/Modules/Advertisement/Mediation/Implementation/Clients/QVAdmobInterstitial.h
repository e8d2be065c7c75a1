#pragma once
// The interstitial's client over the Android interstitial proxy; a unit makes one per load.

#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobInterstitialClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/AFullScreenClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobInterstitialClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

class QVAdmobInterstitial final : public AFullScreenClient<Api::Clients::IAdmobInterstitialClient,
                                                           Platforms::Android::QVAdmobInterstitialClient> {
public:
    explicit QVAdmobInterstitial(std::string adUnitId) : AFullScreenClient(std::move(adUnitId)) {}
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
