/*
 * Activates one of two objects by orientation and deactivates the other; if one is unset, the
 * other still switches.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchObjects.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchObjects::UpdateData() {
    const bool landscape = AdjusterDataProvider::IsLandscape();
    if (Engine::GameObject* object = InLandscape.Get()) object->SetActive(landscape);
    if (Engine::GameObject* object = InPortrait.Get()) object->SetActive(!landscape);
}

}  // namespace UiToolkit
