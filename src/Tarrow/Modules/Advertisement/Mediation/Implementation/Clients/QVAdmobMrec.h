/*
 * Ties the shared banner client to the medium rectangle's interface and Android proxy, and adds
 * showing and moving by coordinates.
 */
#pragma once
// The medium rectangle's client over the Android medium-rectangle proxy.

#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobMrecClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/ABannerClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobMrecClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

class QVAdmobMrec final
    : public ABannerClient<Api::Clients::IAdmobMrecClient, Platforms::Android::QVAdmobMrecClient> {
public:
    explicit QVAdmobMrec(std::string adUnitId) : ABannerClient(std::move(adUnitId)) {}

    using ABannerClient::Show;
    // Declaring this overload hides the inherited Show(); the using line above keeps both callable
    // on this class.
    void Show(int x, int y) override { _client->Show(x, y); }
    void SetPosition(int x, int y) override { _client->SetPosition(x, y); }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
