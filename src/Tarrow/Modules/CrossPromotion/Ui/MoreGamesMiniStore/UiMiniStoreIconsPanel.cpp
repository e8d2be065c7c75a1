/*
 * Switches the mini store between open and closed and carries each change to the ad ban, the
 * animations, the raycaster, the listeners and the analytics, in that order. isOpened_ changes
 * before all of these, so a listener that calls Open or Close again from within finds the new
 * state. An icon press reaches the panel as a flag through the initializer's signal, and the close
 * reads that flag. A missing sibling or ad module is skipped and the rest of the change still
 * runs.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Analytics/Interfaces/EmptyCrossPromoLocationDefiner.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAnalyticsHelper.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelInitializer.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

namespace {

// Turns the stored name back into a location for the analytics helper, so a report doesn't need
// the opener to be alive.
class NamedLocation final : public Analytics::Interfaces::ICrossPromoLocationDefiner {
public:
    explicit NamedLocation(std::string name) : name_(std::move(name)) {}
    std::string LocationName() const override { return name_; }

private:
    std::string name_;
};

}  // namespace

UiMiniStoreIconsPanel::UiMiniStoreIconsPanel() {
    OnOpen.Subscribe([] {});
    OnClose.Subscribe([] {});
}

void UiMiniStoreIconsPanel::OnAwake() {
    _raycaster = GetComponent<Engine::Ui::Canvas>();
    _animations = GetComponent<UiMiniStoreIconsPanelAnimations>();
    if (auto* initializer = GetComponent<UiMiniStoreIconsPanelInitializer>())
        iconClickedToken_ = initializer->OnIconClicked.Subscribe([this](auto&) { _iconClicked = true; });
    if (auto* button = close.Get()) button->OnClick().AddListener([this] { Close(true); });
}

// A panel destroyed while open doesn't pass through Close, so its ad ban is lifted here; otherwise
// it would stay in force. Token 0 means that OnAwake found no initializer and nothing has to be
// unsubscribed.
void UiMiniStoreIconsPanel::OnDestruction() {
    if (isOpened_)
        if (auto* ads = Advertisement::Ads::Instance()) ads->RemoveVisibilityBanOnAds(_adVisibilityBan);
    if (iconClickedToken_)
        if (auto* initializer = GetComponent<UiMiniStoreIconsPanelInitializer>())
            initializer->OnIconClicked.Unsubscribe(iconClickedToken_);
}

std::string UiMiniStoreIconsPanel::OpenedFromName() const {
    return _openedFromName;
}

void UiMiniStoreIconsPanel::SetRaycaster(bool enabled) {
    if (auto* canvas = _raycaster.Get()) canvas->SetRaycasterEnabled(enabled);
}

void UiMiniStoreIconsPanel::Open(const LocationDefiner* location, bool isIgnoreTimeScale, bool immediately) {
    if (isOpened_) return;
    isOpened_ = true;
    if (auto* ads = Advertisement::Ads::Instance()) ads->AddVisibilityBanOnAds(_adVisibilityBan);
    if (auto* animations = _animations.Get()) {
        if (immediately)
            animations->OpenImmediately();
        else
            animations->Open(isIgnoreTimeScale);
    }
    SetRaycaster(true);
    OnOpen.Raise();
    _openedFromName =
        location ? location->LocationName() : Analytics::Interfaces::EmptyCrossPromoLocationDefiner().LocationName();
    CrossPromoAnalyticsHelper::DispatchStoreShow(NamedLocation(_openedFromName));
    // Cleared per opening, so a press during an earlier one doesn't suppress this one's no-action
    // report.
    _iconClicked = false;
}

void UiMiniStoreIconsPanel::Close(bool isIgnoreTimeScale, bool immediately) {
    if (!isOpened_) return;
    isOpened_ = false;
    if (auto* ads = Advertisement::Ads::Instance()) ads->RemoveVisibilityBanOnAds(_adVisibilityBan);
    if (auto* animations = _animations.Get()) {
        if (immediately)
            animations->CloseImmediately();
        else
            animations->Close(isIgnoreTimeScale);
    }
    SetRaycaster(false);
    OnClose.Raise();
    if (!_iconClicked) CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(NamedLocation(_openedFromName));
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
