#pragma once
// The interstitial and rewarded clients' shared part: a client for one load, whose close is relayed too.

#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/AAdClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

template <class Interface, class Bridge>
class AFullScreenClient : public AAdClient<Interface, Bridge> {
public:
    Event<>& OnAdClosed() override { return this->events_->OnAdClosed; }
    bool IsLoaded() override { return this->_client->IsLoaded(); }

protected:
    explicit AFullScreenClient(std::string adUnitId) : AAdClient<Interface, Bridge>(std::move(adUnitId)) {
        this->Relay(this->_client->OnAdClosed(), &AdClientEvents::OnAdClosed);
    }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
