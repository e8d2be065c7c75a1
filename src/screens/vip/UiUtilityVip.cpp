/*
 * Chooses the VIP layout from the service's active subscriptions and passes hiding on to the
 * stored action and the signal.
 */
#include "screens/vip/UiUtilityVip.h"

#include "screens/vip/VipService.h"

namespace Hearts {

void UiUtilityVip::Show(std::function<void()> onHide) {
    UiUtilityPanel::Show();
    _onHide = std::move(onHide);
}

void UiUtilityVip::OnHidden() {
    UiUtilityPanel::OnHidden();
    // A copy: the action may show this screen again with another one.
    if (auto action = _onHide) action();
    OnHide.Raise();
}

bool UiUtilityVip::AnyPlanActive() {
    const auto* vip = VipService::Current();
    return vip && !vip->GetActiveSubscriptions().empty();
}

void UiUtilityVip::RefreshUi() {
    // Remembers what is drawn, so Update touches the layouts only when the answer changes.
    shownActive_ = AnyPlanActive();
    if (auto* layout = VipActive.Get()) layout->SetActive(shownActive_);
    if (auto* layout = VipInactive.Get()) layout->SetActive(!shownActive_);
}

void UiUtilityVip::OnEnable() {
    UiUtilityPanel::OnEnable();
    // Redrawn here because plans may change while the screen is disabled.
    RefreshUi();
}

void UiUtilityVip::Update() {
    if (AnyPlanActive() != shownActive_) RefreshUi();
}

}  // namespace Hearts
