/*
 * Picks one of four anchored positions by orientation and ads state, then optionally shifts it by
 * the footer banner's height.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransformAPosWithBanner.h"

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchRectTransformAPosWithBanner::UpdateData() {
    Engine::Ui::RectTransform* rect = GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return;
    const bool landscape = AdjusterDataProvider::IsLandscape();
    const bool ads = AdjusterDataProvider::IsAds();
    const ModeData& mode = ads ? (landscape ? InLandscapeWithBanner : InPortraitWithBanner)
                               : (landscape ? InLandscape : InPortrait);
    Engine::Ui::Vec2 position = mode.AnchoredPosition;
    const Engine::Ui::RectTransform* canvas = CanvasRectTransform.Get();
    const int screenHeight = Tarrow::Utilities::DeviceScreen::Height();
    // The height check keeps the division below from a zero divisor; without a canvas the chosen
    // position is used unshifted.
    if (ads && UseFooterBannerModifier && canvas && screenHeight > 0) {
        // A banner of 100 on a screen 2000 high takes 1/20 of it, so on a canvas 1000 high footer
        // is 50; a modifier of (0, 1) then adds 50 to y.
        const float footer = canvas->Height() *
                             static_cast<float>(AdjusterDataProvider::GetFooterBannerHeight()) /
                             static_cast<float>(screenHeight);
        position = position + FooterBannerModifier * footer;
    }
    rect->SetAnchoredPosition(position);
}

}  // namespace UiToolkit
