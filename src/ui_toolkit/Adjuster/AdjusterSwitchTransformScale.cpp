/*
 * Writes the local scale of the current orientation into its own transform; both default to one,
 * so a switch left at its defaults sets the scale to one.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchTransformScale.h"

#include "engine/World/Transform.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchTransformScale::UpdateData() {
    Engine::Transform::Of(Owner()).SetLocalScale(AdjusterDataProvider::IsLandscape() ? InLandscape
                                                                                     : InPortrait);
}

}  // namespace UiToolkit
