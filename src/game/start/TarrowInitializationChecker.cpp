/*
 * Switches the locked objects off and runs a routine that waits for the library, loads the game
 * record, switches the objects on and destroys its own owner. If the library is already
 * initialized at Awake, the owner is destroyed at once and the list stays untouched.
 */
#include "game/start/TarrowInitializationChecker.h"

#include "Tarrow/TarrowInitializer.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "game/record/GameData.h"

namespace Hearts {

void TarrowInitializationChecker::Awake() {
    if (auto* initializer = Tarrow::TarrowInitializer::Instance();
        initializer && initializer->Initialized()) {
        GetWorld().Destroy(Owner());
        return;
    }
    SetLockedActive(false);
    StartRoutine(WaitForLibrary());
}

Engine::Routine TarrowInitializationChecker::WaitForLibrary() {
    // The initializer may not exist yet when this component awakes.
    co_await Engine::Wait::Until([] { return Tarrow::TarrowInitializer::Instance() != nullptr; });
    Engine::Handle<Tarrow::TarrowInitializer> library(Tarrow::TarrowInitializer::Instance());
    if (!library->InitializeOnAwake) library->Initialize();
    co_await Engine::Wait::Until([library] { return library && library->Initialized(); });
    // The record is set up before the unlock, so objects that wake then can find it.
    if (auto* data = GameData::Instance()) data->InitializeState();
    SetLockedActive(true);
    GetWorld().Destroy(Owner());
}

void TarrowInitializationChecker::SetLockedActive(bool active) {
    for (const auto& object : LockUntilInitialized)
        if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace Hearts
