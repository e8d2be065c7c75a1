/*
 * Builds both popups from templates, stores them in one process-wide pair of handles and hands
 * them out on request. InitialiseWeeklyEvents must run after the templates are registered and
 * before the getters are used, which return null until then and for a popup that could not be
 * created.
 */
#include "screens/weekly/WeeklyEventsManager.h"

#include <string>

#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "screens/weekly/DynamicChangePopup.h"
#include "screens/weekly/WeeklyChangePopup.h"

namespace Hearts {

namespace {

struct Controllers {
    Engine::Handle<DynamicChangePopup> Dynamic;
    Engine::Handle<WeeklyChangePopup> Weekly;
};

// The function-local static is built on first use, so it does not depend on the initialisation
// order of other source files.
Controllers& Slots() {
    static Controllers slots;
    return slots;
}

template <class T>
T* Create(Engine::World& world, const Engine::AssetStore& assets, const char* path) {
    Engine::GameObject* object = assets.Instantiate(path, world);
    T* popup = object ? object->GetComponent<T>() : nullptr;
    if (!popup) {
        Tarrow::Debug::LogError(std::string("WeeklyEventsManager: no popup template ") + path);
        return nullptr;
    }
    world.DontDestroyOnLoad(*object);
    // Runs after the template has filled the popup's handles, since it hides the panel and wires
    // the buttons found through them.
    popup->Initialise();
    return popup;
}

}  // namespace

void WeeklyEventsManager::InitialiseWeeklyEvents(Engine::World& world, const Engine::AssetStore& assets) {
    Slots().Dynamic = Create<DynamicChangePopup>(world, assets, DynamicPopupPath);
    Slots().Weekly = Create<WeeklyChangePopup>(world, assets, WeeklyPopupPath);
}

WeeklyChangePopup* WeeklyEventsManager::weeklyChangeController() {
    return Slots().Weekly.Get();
}

DynamicChangePopup* WeeklyEventsManager::dynamicChangeController() {
    return Slots().Dynamic.Get();
}

}  // namespace Hearts
