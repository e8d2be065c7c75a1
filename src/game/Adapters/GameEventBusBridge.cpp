/*
 * Installs an adapter as the toolkit's bus, listens on the game bus and forwards its layout events
 * to that adapter.
 */
#include "game/Adapters/GameEventBusBridge.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "game/Adapters/GameEventBusAdapter.h"
#include "game/Events/GameEventsDispatcher.h"

namespace Hearts {

using Slot = Tarrow::ServiceLocator<UiToolkit::IGameEventBus>;

void GameEventBusBridge::Awake() {
    adapter_ = std::make_shared<GameEventBusAdapter>();
    Slot::SetInstance(adapter_);
    // Tried only here, so the dispatcher must already exist for events to reach the adapter.
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void GameEventBusBridge::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
    // A later scene's bridge may have taken the slot already.
    if (Slot::Instance() == adapter_) Slot::SetInstance(nullptr);
}

void GameEventBusBridge::OnLandscapeChange(bool isLandscape) {
    // Relies on Awake having created the adapter.
    adapter_->DeliverLandscapeChange(isLandscape);
}

void GameEventBusBridge::OnAdsAvailableChange(bool isAds) {
    adapter_->DeliverAdsAvailableChange(isAds);
}

}  // namespace Hearts
