/*
 * Turns the notch and footer heights into fractions of the screen height and sets them as the
 * content's vertical anchors. It runs on each footer change while enabled, at Start if asked, or
 * when called directly.
 */
#include "ui_toolkit/SafeArea/StretchedRectNotchDisplacer.h"

#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"

namespace Hearts::Ui {

using Notches = Tarrow::Utilities::DeviceNotchUtility::DeviceNotchUtility;

// OnEnable and OnDisable both take their delegate from here, so subscribing and unsubscribing use
// the same owner and name.
Tarrow::Delegate<void(int)> StretchedRectNotchDisplacer::FooterListener() {
    return {this, "StretchedRectNotchDisplacer.CompensateForNotches",
            [this](int) { CompensateForNotches(); }};
}

void StretchedRectNotchDisplacer::OnEnable() {
    UiToolkit::BannerHeightProvider::OnFooterHeightChanged().Subscribe(FooterListener());
}

void StretchedRectNotchDisplacer::OnDisable() {
    UiToolkit::BannerHeightProvider::OnFooterHeightChanged().Unsubscribe(FooterListener());
}

void StretchedRectNotchDisplacer::Start() {
    // With the flag off, the content keeps its layout until the footer changes or someone calls
    // CompensateForNotches.
    if (shouldRunOnStart) CompensateForNotches();
}

void StretchedRectNotchDisplacer::CompensateForNotches() {
    // Footer compensation alone is reason enough to place the content.
    if (!Notches::HasNotch() && !compensateForFooter) return;
    Engine::Ui::RectTransform* rect = content.Get();
    if (!rect) return;
    const float top = compensateForTopNotch ? Notches::TopNotchHeight() : 0;
    float bottom = compensateForBottomNotch ? Notches::BottomNotchHeight() : 0;
    // The footer room counts also without bottom-notch compensation, or the content slides under the
    // banner.
    if (compensateForFooter) bottom += static_cast<float>(UiToolkit::BannerHeightProvider::FooterHeight());
    const float screenHeight = static_cast<float>(Tarrow::Utilities::DeviceScreen::Height());
    if (screenHeight <= 0) return;
    // With no size or offset of its own the rectangle fills its anchors exactly, so the insets
    // depend on the anchors alone.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    // On a 2400 pixel screen, a bottom notch of 60 and a footer of 180 give a lower anchor of 240
    // / 2400 = 0.1; a top notch of 120 gives an upper one of 0.95.
    rect->SetAnchorMin({0, bottom / screenHeight});
    rect->SetAnchorMax({1, 1 - top / screenHeight});
}

}  // namespace Hearts::Ui
