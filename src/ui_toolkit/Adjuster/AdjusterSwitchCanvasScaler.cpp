/*
 * Sets the canvas scaler's match to 1 in landscape and 0 in portrait, for the first time already
 * in Awake.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchCanvasScaler.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace Hearts::Common::AdjusterSystem {

void AdjusterSwitchCanvasScaler::Awake() {
    SubscribeToBus();
    UpdateData();
}

void AdjusterSwitchCanvasScaler::UpdateData() {
    // Searched again while the handle is empty, so a scaler added later is still found.
    if (!scaler_) scaler_ = GetComponent<Engine::Ui::CanvasScaler>();
    if (Engine::Ui::CanvasScaler* scaler = scaler_.Get())
        scaler->SetMatchWidthOrHeight(UiToolkit::AdjusterDataProvider::IsLandscape() ? 1.0f : 0.0f);
}

}  // namespace Hearts::Common::AdjusterSystem
