#pragma once
// The banner clients' shared part; the bridge's closed event is not relayed for banners.

#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/AAdClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

template <class Interface, class Bridge>
class ABannerClient : public AAdClient<Interface, Bridge> {
public:
    void PutOnTop() override { this->_client->PutOnTop(); }
    void PutOnBottom() override { this->_client->PutOnBottom(); }
    void Hide() override { this->_client->Hide(); }
    float GetHeightInPixels() override { return this->_client->GetHeightInPixels(); }
    float GetWidthInPixels() override { return this->_client->GetWidthInPixels(); }

protected:
    using AAdClient<Interface, Bridge>::AAdClient;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
