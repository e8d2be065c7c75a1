/*
 * Opens the legal links and keeps the targeted-ads switch in line with the stored consent. A
 * change by the player goes to the consent prompt, whose two callbacks set the switch to the
 * outcome. Code that moves the switch does so without notifying, since a notification would come
 * back to TargetedAdsValueChanged and prompt again.
 */
#include "screens/sheet/UiUtilityLegal.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Modules/Consent/ConsentUiUtility.h"
#include "engine/Ui/Toggle.h"
#include "engine/Wait.h"
#include "screens/dialogs/QVLibWrapperUtils.h"

namespace Hearts::Ui {

namespace {

// Through the scene's utility, which logs a missing app configuration.
void OpenLink(bool terms) {
    auto* utils = QVLibWrapperUtils::Instance();
    if (!utils) {
        Tarrow::Debug::LogError("UiUtilityLegal: no link utility in the scene");
        return;
    }
    if (terms)
        utils->OpenUserAgreementLink();
    else
        utils->OpenPrivacyAndPolicyLink();
}

}  // namespace

void UiUtilityLegal::Awake() {
    if (auto* button = _termsButton.Get()) button->OnClick().AddListener([] { OpenLink(true); });
    if (auto* button = _policyButton.Get()) button->OnClick().AddListener([] { OpenLink(false); });
    if (auto* animation = _targetedAdsToggle.Get())
        if (auto* toggle = animation->Toggle())
            toggle->OnValueChanged().AddListener([this](bool value) { TargetedAdsValueChanged(value); });
}

void UiUtilityLegal::OnShown() {
    UiUtilityPanel::OnShown();
    const auto& consent = Tarrow::Modules::Consent::ConsentManager::TargetedAds();
    SetSwitch(consent && consent->IsConsentGiven());
}

void UiUtilityLegal::TargetedAdsValueChanged(bool value) {
    if (!Tarrow::Modules::Consent::ConsentManager::TargetedAds()) {
        Tarrow::Debug::LogError("UiUtilityLegal: no targeted-ads consent to change");
        return;
    }
    // Off waits for the answer: until then (and if the question goes unanswered) the consent stands.
    if (!value) StartRoutine(SwitchBackOn());
    // The prompt can outlast this screen, so its callbacks hold a handle and do nothing once the
    // screen is gone.
    Engine::Handle<UiUtilityLegal> self(this);
    Tarrow::Modules::Consent::ConsentUiUtility::PromptForConsentChange(
        value,
        [self] {
            if (auto* screen = self.Get()) screen->SetSwitch(true);
        },
        [self] {
            if (auto* screen = self.Get()) screen->SlideSwitch(false);
        });
}

// After the frame's listeners: the toggle's own slide toward off has started by then.
Engine::Routine UiUtilityLegal::SwitchBackOn() {
    co_await Engine::Wait::EndOfFrame();
    const auto& consent = Tarrow::Modules::Consent::ConsentManager::TargetedAds();
    // The consent is read again after the wait: if the answer already withdrew it within this
    // frame, the switch must stay off.
    if (consent && consent->IsConsentGiven()) SlideSwitch(true);
}

// Used for changes the player watches; the toggle's value changes at once and the knob follows.
void UiUtilityLegal::SlideSwitch(bool on) {
    auto* animation = _targetedAdsToggle.Get();
    if (!animation) return;
    if (auto* toggle = animation->Toggle()) toggle->SetIsOnWithoutNotify(on);
    animation->SwitchState(on);
}

// Jumps without a slide, so that a newly shown screen starts in its final state.
void UiUtilityLegal::SetSwitch(bool on) {
    auto* animation = _targetedAdsToggle.Get();
    if (!animation) return;
    if (auto* toggle = animation->Toggle()) toggle->SetIsOnWithoutNotify(on);
    animation->SetStateInstant(on);
}

}  // namespace Hearts::Ui
