#pragma once
// The medium rectangle's client: a banner placed at a point.

#include "Tarrow/Modules/Advertisement/Mediation/Api/Clients/IAdmobFooterClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api::Clients {

class IAdmobMrecClient : public IAdmobFooterClient {
public:
    using IAdmobFooterClient::Show;
    virtual void Show(int x, int y) = 0;
    virtual void SetPosition(int x, int y) = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::Clients
