/*
 * Awake attaches the click handler; Start, if the VIP service is not ready, greys the button out
 * and leaves WaitForService to turn it back on. Update polls the bonus status every frame, so the
 * sign needs no event to follow it.
 */
#include "screens/vip/UiVipButton.h"

#include "engine/Routine.h"
#include "engine/Wait.h"
#include "screens/vip/VipService.h"

namespace Hearts {

void UiVipButton::Awake() {
    if (auto* button = Btn.Get()) button->OnClick().AddListener([this] { OnClick(); });
}

void UiVipButton::Start() {
    if (VipService::IsReady()) return;
    if (auto* button = Btn.Get()) button->SetInteractable(false);
    StartRoutine(WaitForService());
}

Engine::Routine UiVipButton::WaitForService() {
    co_await Engine::Wait::Until([] { return VipService::IsReady(); });
    // The handle is read afresh after the wait, as the button may be gone by then.
    if (auto* button = Btn.Get()) button->SetInteractable(true);
}

void UiVipButton::Update() {
    const auto* vip = VipService::Current();
    const bool available =
        vip && vip->GetVipDailyBonusStatus() == Tarrow::Modules::VipStatus::VipDailyBonusStatus::Available;
    if (auto* sign = ExclamationSign.Get()) sign->SetActive(available);
}

void UiVipButton::OnClick() {
    if (auto* popup = Popup.Get()) popup->Show();
}

}  // namespace Hearts
