/*
 * Ties one switch to the targeted-ads consent with the sense reversed: consent given shows as off,
 * and switching on withdraws it.
 */
#include "screens/sheet/UiUtilityAcceptSellPersonalDataUS.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"

namespace Hearts {

using Tarrow::Modules::Consent::ConsentManager;

void UiUtilityAcceptSellPersonalDataUS::Awake() {
    if (auto* toggle = DontSellMyData.Get())
        toggle->OnValueChanged().AddListener([this](bool value) { SetConsent(value); });
}

// The consent is noted once per showing, so ConsentGivenAtShowing() keeps the earlier answer after
// the switch is used. A missing consent counts as not given. The switch is set without notifying,
// as otherwise merely opening the screen would call SetConsent.
void UiUtilityAcceptSellPersonalDataUS::OnShown() {
    UiUtilityPanel::OnShown();
    const auto& consent = ConsentManager::TargetedAds();
    m_ConsentGivenCCPA = consent && consent->IsConsentGiven();
    if (auto* toggle = DontSellMyData.Get()) toggle->SetIsOnWithoutNotify(!m_ConsentGivenCCPA);
    if (auto* animation = ToggleAnimation.Get()) animation->SetStateInstant(!m_ConsentGivenCCPA);
}

void UiUtilityAcceptSellPersonalDataUS::SetConsent(bool setTo) {
    const auto& consent = ConsentManager::TargetedAds();
    if (!consent) {
        Tarrow::Debug::LogError("UiUtilityAcceptSellPersonalDataUS: no targeted-ads consent to change");
        return;
    }
    if (setTo)
        consent->WithdrawConsent();
    else
        consent->GiveConsent();
}

}  // namespace Hearts
