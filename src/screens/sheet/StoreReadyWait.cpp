/*
 * Polls the coin store from a coroutine and holds a set of buttons off until it reports ready.
 */
#include "screens/sheet/StoreReadyWait.h"

#include "Tarrow/Modules/Store/StoreModule.h"
#include "engine/Routine.h"
#include "engine/Wait.h"

namespace Hearts {

bool StoreReadyWait::StoreReady() {
    const auto* store = Tarrow::Modules::Store::StoreModule::Instance();
    return store && store->Ready();
}

// The list is taken by value so that it lives in the coroutine across the wait; the lambda's
// reference to it stays valid.
Engine::Routine StoreReadyWait::Run(std::vector<Engine::Handle<Engine::Ui::Button>> buttons) {
    auto setInteractable = [&buttons](bool on) {
        for (auto& handle : buttons)
            if (auto* button = handle.Get()) button->SetInteractable(on);
    };
    // An earlier wait ended by a deactivation may have left them off.
    if (!StoreReady()) {
        setInteractable(false);
        co_await Engine::Wait::Until(&StoreReadyWait::StoreReady);
    }
    setInteractable(true);
}

}  // namespace Hearts
