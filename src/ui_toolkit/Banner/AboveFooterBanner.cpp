/*
 * Recomputes the wanted distance every frame from the ad module's state and the shared footer
 * height, and moves its own rectangle when the distance differs. Polling means it needs no
 * subscription to height changes.
 */
#include "ui_toolkit/Banner/AboveFooterBanner.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/Banner/IFooterBannerSource.h"

namespace UiToolkit {

float AboveFooterBanner::CurrentBottom() const {
    const IFooterBannerSource* ads = Tarrow::ServiceLocator<IFooterBannerSource>::Instance().get();
    const Engine::Ui::RectTransform* canvas = CanvasRectTransform.Get();
    const int screenHeight = Tarrow::Utilities::DeviceScreen::Height();
    if (!ads || !ads->HasFooter() || !ads->IsFooterAllowed() || !canvas || screenHeight <= 0) return Bottom;
    // Turns footer pixels into canvas units: a canvas 1920 high on a 2400 pixel screen with a 150
    // pixel footer gives 1920 * 150 / 2400 = 120 units.
    const float room =
        canvas->Height() * static_cast<float>(BannerHeightProvider::FooterHeight()) / static_cast<float>(screenHeight);
    return Bottom + room;
}

void AboveFooterBanner::Update() {
    auto* rect = GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return;
    const float bottom = CurrentBottom();
    const Engine::Ui::Vec2 at = rect->AnchoredPosition();
    // Written only on a difference, and x is passed back as it was.
    if (at.y != bottom) rect->SetAnchoredPosition({at.x, bottom});
}

}  // namespace UiToolkit
