#pragma once
// The game event bus as the UI toolkit sees it: toolkit components subscribe here, and the layout events
// the toolkit raises go out on the game scene's bus, so game listeners hear them too and the bus's bridge
// hands them back to the toolkit's subscribers.
#include <vector>

#include "engine/Handle.h"
#include "ui_toolkit/Services/IGameEventBus.h"

namespace Hearts {

class GameEventBusAdapter : public UiToolkit::IGameEventBus {
public:
    void Subscribe(Engine::Component& component) override;
    void Unsubscribe(Engine::Component& component) override;
    void EmitLandscapeChange(bool isLandscape) override;
    void EmitAdsAvailableChange(bool isAds) override;

    // Called by the bridge when the game bus delivers the events.
    void DeliverLandscapeChange(bool isLandscape);
    void DeliverAdsAvailableChange(bool isAds);

private:
    // Live subscribers, skipping any destroyed without unsubscribing.
    std::vector<Engine::Component*> Live() const;

    std::vector<Engine::Handle<Engine::Component>> subscribers_;
};

}  // namespace Hearts
