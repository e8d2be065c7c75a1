/*
 * Gives the image beside the switch the sprite of the current orientation.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchImageSprite.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchImageSprite::Awake() {
    // The only lookup, made before events can arrive; an image added later is not picked up.
    img = GetComponent<Engine::Ui::Image>();
    SubscribeToBus();
}

void AdjusterSwitchImageSprite::UpdateData() {
    if (Engine::Ui::Image* image = img.Get())
        image->SetSprite(AdjusterDataProvider::IsLandscape() ? sprLandscape : sprPortrait);
}

}  // namespace UiToolkit
