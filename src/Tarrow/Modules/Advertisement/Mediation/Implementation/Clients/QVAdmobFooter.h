/*
 * Ties the shared banner client to the footer's interface and its Android proxy, with its own Show
 * and Hide and a placement by coordinates.
 */
#pragma once
// The footer banner's client over the Android footer proxy.

#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobFooterClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/ABannerClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobFooterClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

class QVAdmobFooter final
    : public ABannerClient<Api::Clients::IAdmobFooterClient, Platforms::Android::QVAdmobFooterClient> {
public:
    explicit QVAdmobFooter(std::string adUnitId) : ABannerClient(std::move(adUnitId)) {}

    void Show() override;
    void Hide() override;
    // Goes straight to the proxy, without the log line that Show and Hide write.
    void SetPosition(int x, int y) { _client->SetPosition(x, y); }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
