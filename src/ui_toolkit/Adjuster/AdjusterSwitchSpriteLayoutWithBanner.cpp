/*
 * Chooses among four modes by ads state and orientation, in place of the base's choice between
 * two, and leaves the copying to Apply.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchSpriteLayoutWithBanner.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchSpriteLayoutWithBanner::UpdateData() {
    const bool landscape = AdjusterDataProvider::IsLandscape();
    if (AdjusterDataProvider::IsAds())
        Apply(landscape ? InLandscapeWithBanner : InPortraitWithBanner);
    else
        Apply(landscape ? InLandscape : InPortrait);
}

}  // namespace UiToolkit
