#pragma once
// Keeps buttons non-interactable until the coin store module exists and is ready (Ready or Warning). A
// routine of its host: started again on every activation, since deactivation ends it.
#include <vector>

#include "engine/Handle.h"
#include "engine/Ui/Button.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class StoreReadyWait {
public:
    static bool StoreReady();
    // The buttons are off until the store is ready, and on from then.
    static Engine::Routine Run(std::vector<Engine::Handle<Engine::Ui::Button>> buttons);
};

}  // namespace Hearts
