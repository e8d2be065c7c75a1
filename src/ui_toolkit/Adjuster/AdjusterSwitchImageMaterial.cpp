/*
 * Hands the image the material string of the current orientation; without an image an update does
 * nothing.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchImageMaterial.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchImageMaterial::UpdateData() {
    if (Engine::Ui::Image* image = Img.Get())
        image->SetMaterial(AdjusterDataProvider::IsLandscape() ? InLandscape : InPortrait);
}

}  // namespace UiToolkit
