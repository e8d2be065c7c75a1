#pragma once
// What every ad client shares: one bridge object, made and created with the unit id at construction,
// and the events of all ad kinds relayed to the main thread. A subclass relays what only its kind has.

#include <memory>
#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/AdClientEvents.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/MainThreadRelay.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

template <class Interface, class Bridge>
class AAdClient : public Interface {
public:
    Event<>& OnAdLoaded() override { return events_->OnAdLoaded; }
    Event<std::string>& OnAdFailedToLoad() override { return events_->OnAdFailedToLoad; }
    Event<std::int64_t, std::string>& OnPaidEvent() override { return events_->OnPaidEvent; }
    Event<>& OnAdOpening() override { return events_->OnAdOpening; }
    Event<>& OnAdClicked() override { return events_->OnAdClicked; }
    Event<>& OnAdImpressionRecorded() override { return events_->OnAdImpressionRecorded; }
    const std::string& AdUnitId() const override { return adUnitId_; }

    void LoadAd() override { _client->Load(); }
    // The medium rectangle's Show(x, y) stays in view beside this one.
    using Interface::Show;
    void Show() override { _client->Show(); }
    // Nothing reaches the subscribers any more, even what the bridge still sends.
    void Destroy() override {
        events_->ClearAll();
        _client->Destroy();
    }
    std::string GetMediationAdapterClassName() override { return _client->GetMediationAdapterClassName(); }

protected:
    explicit AAdClient(std::string adUnitId)
        : adUnitId_(std::move(adUnitId)), _client(std::make_shared<Bridge>()) {
        _client->Create(adUnitId_);
        Relay(_client->OnAdLoaded(), &AdClientEvents::OnAdLoaded);
        Relay(_client->OnAdOpening(), &AdClientEvents::OnAdOpening);
        Relay(_client->OnAdFailedToLoad(), &AdClientEvents::OnAdFailedToLoad);
        Relay(_client->OnPaidEvent(), &AdClientEvents::OnPaidEvent);
        Relay(_client->OnAdClicked(), &AdClientEvents::OnAdClicked);
        Relay(_client->OnAdImpressionRecorded(), &AdClientEvents::OnAdImpressionRecorded);
    }

    template <class... Args>
    void Relay(Event<Args...>& bridgeEvent, Event<Args...> AdClientEvents::*clientEvent) {
        MainThreadRelay::Connect(bridgeEvent, events_, clientEvent);
    }

    std::shared_ptr<AdClientEvents> events_ = std::make_shared<AdClientEvents>();
    std::string adUnitId_;
    std::shared_ptr<Bridge> _client;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
