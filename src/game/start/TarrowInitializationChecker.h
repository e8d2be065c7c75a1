#pragma once
// The game scene's gate: holds the listed objects inactive until the library has started and the game
// record is loaded, for a game scene opened without the first scene before it.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class TarrowInitializationChecker : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.TarrowInitializationChecker")
public:
    std::vector<Engine::Handle<Engine::GameObject>> LockUntilInitialized;

protected:
    void Awake() override;

private:
    Engine::Routine WaitForLibrary();
    void SetLockedActive(bool active);
};

}  // namespace Hearts
