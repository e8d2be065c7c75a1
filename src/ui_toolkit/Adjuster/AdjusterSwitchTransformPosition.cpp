/*
 * Writes the local position of the current orientation into its own transform, so a move made by
 * other code lasts only until the next update.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchTransformPosition.h"

#include "engine/World/Transform.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

// With both orientations equal, the object stays put until one of them is edited.
void AdjusterSwitchTransformPosition::Reset() {
    InLandscape = InPortrait = Engine::Transform::Of(Owner()).LocalPosition();
}

void AdjusterSwitchTransformPosition::UpdateData() {
    Engine::Transform::Of(Owner()).SetLocalPosition(AdjusterDataProvider::IsLandscape() ? InLandscape
                                                                                        : InPortrait);
}

}  // namespace UiToolkit
