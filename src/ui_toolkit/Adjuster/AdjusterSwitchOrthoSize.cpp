/*
 * Gives the target camera the orthographic size of the current orientation, first in Awake rather
 * than at Start; without a camera it does nothing.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchOrthoSize.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchOrthoSize::Awake() {
    UpdateData();
    SubscribeToBus();
}

void AdjusterSwitchOrthoSize::UpdateData() {
    if (Engine::Camera* camera = Target.Get())
        camera->SetOrthographicSize(AdjusterDataProvider::IsLandscape() ? InLandscape : InPortrait);
}

}  // namespace UiToolkit
