/*
 * Holds the strip's open state and passes each change on. Open and Close flip the flag, start the
 * sibling animations if there are any, then raise OnOpen or OnClose, which the icons use to
 * refresh and report. Readiness and its event are forwarded from the initializer.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanel.h"

#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelInitializer.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

UiMoreGamesIconsPanel::UiMoreGamesIconsPanel() {
    OnOpen.Subscribe([] {});
    OnClose.Subscribe([] {});
}

void UiMoreGamesIconsPanel::OnAwake() {
    _animations = GetComponent<UiMoreGamesIconsPanelAnimations>();
    _initializer = GetComponent<UiMoreGamesIconsPanelInitializer>();
}

bool UiMoreGamesIconsPanel::IsInitialized() const {
    const auto* initializer = _initializer.Get();
    return initializer && initializer->IsInitialized();
}

// The initializer raises this event once, so a caller should look at IsInitialized() first rather
// than wait for an event that has passed.
int UiMoreGamesIconsPanel::SubscribeOnInitialize(std::function<void()> listener) {
    auto* initializer = _initializer.Get();
    return initializer ? initializer->OnInitialize.Subscribe(std::move(listener)) : 0;
}

void UiMoreGamesIconsPanel::UnsubscribeOnInitialize(int token) {
    if (auto* initializer = _initializer.Get()) initializer->OnInitialize.Unsubscribe(token);
}

void UiMoreGamesIconsPanel::Open(bool isIgnoreTimeScale, bool immediately) {
    if (isOpen_) return;
    // Set before the signal is raised, so a listener that calls Open again returns at once and one
    // that calls Close takes effect.
    isOpen_ = true;
    if (auto* animations = _animations.Get()) {
        if (immediately)
            animations->OpenImmediately();
        else
            animations->Open(isIgnoreTimeScale);
    }
    // Raised when the animation has started, not when it has finished; it is raised without
    // animations too.
    OnOpen.Raise();
}

void UiMoreGamesIconsPanel::Close(bool isIgnoreTimeScale, bool immediately) {
    if (!isOpen_) return;
    isOpen_ = false;
    if (auto* animations = _animations.Get()) {
        if (immediately)
            animations->CloseImmediately();
        else
            animations->Close(isIgnoreTimeScale);
    }
    OnClose.Raise();
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
