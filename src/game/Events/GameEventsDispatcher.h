#pragma once
// The game event bus. A component subscribes once and is listed under every game event it implements;
// Emit calls the listeners of one event at once, in subscription order. Listeners are not owned: one
// destroyed without unsubscribing is skipped, and one that throws is logged without stopping the others.

#include <exception>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "engine/Handle.h"
#include "game/Events/GameEventTypes.h"
#include "rules/GameLogic.h"

namespace Hearts {

class GameEventsDispatcher : public Tarrow::SingletonComponent<GameEventsDispatcher> {
    ENGINE_TYPE_NAME("Hearts.GameEventsDispatcher")

public:
    // Routes the rules engine's after-pass hook of this game to IHandCardsChange with no seat (all hands),
    // on whichever bus exists when it fires.
    static void ConnectHandCardsChanged(HeartsLogic::GameLogic& game);

    void Subscribe(Engine::Component& component);
    void Unsubscribe(Engine::Component& component);

    template <class T, class Action>
    void Emit(Action&& action) {
        static_assert(std::is_base_of_v<GameEventAttribute, T>, "only game events are emitted");
        auto found = subscribers.find(std::type_index(typeid(T)));
        if (found == subscribers.end()) return;
        // A copy: a listener may subscribe or unsubscribe while the event runs.
        const std::vector<Listener> listeners = found->second;
        for (const Listener& listener : listeners) {
            auto* target = dynamic_cast<T*>(listener.Live.Get());
            if (!target) continue;
            try {
                action(*target);
            } catch (...) {
                Tarrow::Debug::LogError(Tarrow::ExceptionText::Full(std::current_exception()));
            }
        }
    }

    // How many listings an event has (destroyed listeners included).
    template <class T>
    int SubscriberCount() const {
        auto found = subscribers.find(std::type_index(typeid(T)));
        return found == subscribers.end() ? 0 : static_cast<int>(found->second.size());
    }

private:
    struct Listener {
        const Engine::Component* Identity;  // compared only, never followed
        Engine::Handle<Engine::Component> Live;
    };

    std::unordered_map<std::type_index, std::vector<Listener>> subscribers;
};

}  // namespace Hearts
