/*
 * Events travel in two legs. The Emit methods only put them on the game dispatcher; the Deliver
 * methods, called when that bus delivers, pass them to the subscribers held here. Calling
 * subscribers from Emit as well would notify them twice.
 */
#include "game/Adapters/GameEventBusAdapter.h"

#include <algorithm>

#include "game/Events/GameEventsDispatcher.h"
#include "ui_toolkit/Services/IAdsAvailableChangeListener.h"
#include "ui_toolkit/Services/ILandscapeChangeListener.h"

namespace Hearts {

void GameEventBusAdapter::Subscribe(Engine::Component& component) {
    // Duplicates aren't checked: a component added twice is called twice per event.
    subscribers_.emplace_back(&component);
}

void GameEventBusAdapter::Unsubscribe(Engine::Component& component) {
    // Removes every entry of the component and also clears out handles that have gone dead.
    std::erase_if(subscribers_, [&](const Engine::Handle<Engine::Component>& handle) {
        return !handle || handle.Get() == &component;
    });
}

void GameEventBusAdapter::EmitLandscapeChange(bool isLandscape) {
    // Without a dispatcher the event is dropped, not queued.
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<ILandscapeChange>([&](ILandscapeChange& l) { l.OnLandscapeChange(isLandscape); });
}

void GameEventBusAdapter::EmitAdsAvailableChange(bool isAds) {
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IAdsAvailableChange>([&](IAdsAvailableChange& l) { l.OnAdsAvailableChange(isAds); });
}

std::vector<Engine::Component*> GameEventBusAdapter::Live() const {
    // A separate list, so subscribing or unsubscribing during delivery doesn't disturb the
    // caller's loop.
    std::vector<Engine::Component*> live;
    for (const auto& handle : subscribers_)
        if (Engine::Component* component = handle.Get()) live.push_back(component);
    return live;
}

void GameEventBusAdapter::DeliverLandscapeChange(bool isLandscape) {
    for (Engine::Component* component : Live())
        if (auto* listener = dynamic_cast<UiToolkit::ILandscapeChangeListener*>(component))
            listener->OnLandscapeChange(isLandscape);
}

void GameEventBusAdapter::DeliverAdsAvailableChange(bool isAds) {
    for (Engine::Component* component : Live())
        if (auto* listener = dynamic_cast<UiToolkit::IAdsAvailableChangeListener*>(component))
            listener->OnAdsAvailableChange(isAds);
}

}  // namespace Hearts
