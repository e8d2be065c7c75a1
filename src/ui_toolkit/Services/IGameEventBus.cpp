/*
 * Looks the bus up at each call; the returned raw pointer does not keep it alive.
 */
#include "ui_toolkit/Services/IGameEventBus.h"

#include "Tarrow/Framework/ServiceLocator.h"

namespace UiToolkit {

IGameEventBus* IGameEventBus::Current() {
    return Tarrow::ServiceLocator<IGameEventBus>::Instance().get();
}

}  // namespace UiToolkit
