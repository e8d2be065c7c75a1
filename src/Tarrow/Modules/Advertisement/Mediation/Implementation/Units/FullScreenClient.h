#pragma once
// The client of a full-screen unit's current load: a new one from the maker for every load, the old one
// destroyed at once but kept until the next load (it may be in the middle of a call, such as a show
// that closes at once). The events every full-screen client has are bound to the unit's handlers, each
// run only while its client is still the current one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitHandlers.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

template <class Client>
class FullScreenClient {
public:
    using Creator = std::function<std::unique_ptr<Client>()>;

    struct Handlers {
        std::function<void()> Loaded;
        std::function<void(const std::string&)> FailedToLoad;
        std::function<void()> Opening;
        std::function<void()> Closed;
        std::function<void(std::int64_t, const std::string&)> Paid;
        std::function<void()> Clicked;
        std::function<void()> ImpressionRecorded;
    };

    explicit FullScreenClient(Creator creator) : creator_(std::move(creator)) {}
    ~FullScreenClient() { Drop(); }
    FullScreenClient(const FullScreenClient&) = delete;
    FullScreenClient& operator=(const FullScreenClient&) = delete;

    Client* Get() const { return current_.get(); }
    bool IsCurrent(const Client* client) const { return client && client == current_.get(); }

    // The next load's client, its common events bound; none when the maker gave none.
    Client* Renew(const UnitHandlers& unitHandlers, const Handlers& handlers) {
        if (current_) {
            current_->Destroy();
            previous_ = std::move(current_);
        }
        current_ = creator_ ? creator_() : nullptr;
        if (current_) Bind(unitHandlers, handlers);
        return current_.get();
    }
    // Unbinds and destroys the current client; the unit has none afterwards.
    void Drop(const UnitHandlers* unitHandlers = nullptr) {
        if (!current_) return;
        if (unitHandlers) Unbind(*unitHandlers);
        current_->Destroy();
        current_.reset();
    }

    std::string AdUnitId() const { return current_ ? current_->AdUnitId() : std::string(); }
    bool IsLoaded() const { return current_ && current_->IsLoaded(); }
    std::string AdapterName() const { return current_ ? current_->GetMediationAdapterClassName() : std::string(); }

    // A handler for the current client only.
    template <class... Args>
    std::function<void(Args...)> ForCurrent(std::function<void(Args...)> handler) const {
        return [this, client = current_.get(), handler = std::move(handler)](Args... args) {
            if (handler && IsCurrent(client)) handler(args...);
        };
    }

private:
    void Bind(const UnitHandlers& unitHandlers, const Handlers& h) {
        Client& c = *current_;
        unitHandlers.Bind(c.OnAdLoaded(), "HandleOnAdLoaded", ForCurrent(h.Loaded));
        unitHandlers.Bind(c.OnAdFailedToLoad(), "HandleOnAdFailedToLoad",
                          ForCurrent(std::function<void(std::string)>(h.FailedToLoad)));
        unitHandlers.Bind(c.OnAdOpening(), "HandleOnAdOpening", ForCurrent(h.Opening));
        unitHandlers.Bind(c.OnAdClosed(), "HandleOnAdClosed", ForCurrent(h.Closed));
        unitHandlers.Bind(c.OnPaidEvent(), "HandleAdPaidEvent",
                          ForCurrent(std::function<void(std::int64_t, std::string)>(h.Paid)));
        unitHandlers.Bind(c.OnAdClicked(), "HandleOnAdClicked", ForCurrent(h.Clicked));
        unitHandlers.Bind(c.OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded", ForCurrent(h.ImpressionRecorded));
    }
    void Unbind(const UnitHandlers& unitHandlers) {
        Client& c = *current_;
        unitHandlers.Unbind(c.OnAdLoaded(), "HandleOnAdLoaded");
        unitHandlers.Unbind(c.OnAdFailedToLoad(), "HandleOnAdFailedToLoad");
        unitHandlers.Unbind(c.OnAdOpening(), "HandleOnAdOpening");
        unitHandlers.Unbind(c.OnAdClosed(), "HandleOnAdClosed");
        unitHandlers.Unbind(c.OnPaidEvent(), "HandleAdPaidEvent");
        unitHandlers.Unbind(c.OnAdClicked(), "HandleOnAdClicked");
        unitHandlers.Unbind(c.OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded");
    }

    Creator creator_;
    std::unique_ptr<Client> current_;
    std::unique_ptr<Client> previous_;  // destroyed already
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
