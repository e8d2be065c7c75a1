#include "game/Events/GameEventsDispatcher.h"

#include <algorithm>

namespace Hearts {

void GameEventsDispatcher::ConnectHandCardsChanged(HeartsLogic::GameLogic& game) {
    game.HandCardsChanged = [] {
        if (auto* bus = Instance())
            bus->Emit<IHandCardsChange>([](IHandCardsChange& l) { l.AllowHandCardAnimations(std::nullopt); });
    };
}

void GameEventsDispatcher::Subscribe(Engine::Component& component) {
    std::apply(
        [&](auto*... events) {
            auto listUnder = [&]<class Event>(Event*) {
                if (dynamic_cast<Event*>(&component))
                    subscribers[std::type_index(typeid(Event))].push_back(Listener{&component, &component});
            };
            (listUnder(events), ...);
        },
        GameEventTypes{});
}

void GameEventsDispatcher::Unsubscribe(Engine::Component& component) {
    // A component unsubscribing from its destruction no longer reads live through its handle; a live one
    // must not take the listing of a destroyed object that sat at the same address.
    const bool destroyed = component.IsDestroyed();
    auto isListing = [&](const Listener& listener) {
        return listener.Identity == &component &&
               (destroyed ? !listener.Live : listener.Live.Get() == &component);
    };
    for (auto& [event, listeners] : subscribers) {
        auto first = std::ranges::find_if(listeners, isListing);
        if (first != listeners.end()) listeners.erase(first);
    }
}

}  // namespace Hearts
