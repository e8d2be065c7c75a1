/*
 * Keeps the shown flag apart from the finished-showing flag, and hides the activity indicator once
 * the showing has finished.
 */
#include "screens/sheet/UiUtilsBody.h"

namespace Hearts {

void UiUtilsBody::OnShown() {
    m_OnFinishedShowing = false;
    IsShown = true;
}

void UiUtilsBody::OnFinishShowing() {
    m_OnFinishedShowing = true;
    if (auto* indicator = Indicator.Get()) indicator->Hide();
}

void UiUtilsBody::OnHidden() {
    IsShown = false;
}

}  // namespace Hearts
