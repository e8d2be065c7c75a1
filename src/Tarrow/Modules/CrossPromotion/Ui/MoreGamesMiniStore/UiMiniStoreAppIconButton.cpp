/*
 * Runs one icon of the mini store. Initialize stores the entry and the owner's callback and hooks
 * the panel's OnOpen, which then reports the impression and refreshes the view at each opening. A
 * click goes to Press, which tells the owner first and then launches the game or reports a store
 * click.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreAppIconButton.h"

#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

void UiMiniStoreAppIconButton::Initialize(const CrossPromoAssetDatabase::Entry& entry, Callback onClicked) {
    // Done while _panel still names the old panel, whose signal holds the old hooks.
    hooks_.RemoveAll(PanelOpen());
    _appData = entry;
    OnButtonClicked = std::move(onClicked);
    _panel = Owner().GetComponentInParent<UiMiniStoreIconsPanel>();
    if (auto* panel = _panel.Get()) hooks_.Subscribe(panel->OnOpen, [this] { ReportImpression(); }, [this] { RefreshView(); });
    if (auto* pressed = button.Get()) {
        // Keeps a repeated Initialize from adding a second listener, which would run Press twice
        // per click.
        if (clickToken_ >= 0) pressed->OnClick().RemoveListener(clickToken_);
        clickToken_ = pressed->OnClick().AddListener([this] { Press(); });
    }
}

void UiMiniStoreAppIconButton::Show() {
    Owner().SetActive(true);
}

void UiMiniStoreAppIconButton::Hide() {
    Owner().SetActive(false);
    // Only the impression hook goes; the view is still refreshed at openings.
    hooks_.RemoveImpression(PanelOpen());
}

// Shares the height out between picture and name; the picture's own scale is fixed and doesn't
// depend on the height.
void UiMiniStoreAppIconButton::ChangeTextSize(float height) {
    if (auto* element = LEIcon.Get()) element->SetPreferredHeight(IconShare * height);
    if (auto* element = LEText.Get()) element->SetPreferredHeight(TextShare * height);
    if (auto* picture = icon.Get())
        if (auto* rect = picture->GetComponent<Engine::Ui::RectTransform>()) rect->SetLocalScale({IconScale, IconScale});
}

// Reads _appData without a check, so call it only after HasId(), as both callers do.
std::string UiMiniStoreAppIconButton::StoreId() const {
    return Native::IsRunOnIos() ? _appData->TrackId : _appData->Id;
}

void UiMiniStoreAppIconButton::Press() {
    // Called even for an entry without an id, before the check that ends the press.
    if (OnButtonClicked) OnButtonClicked(*this);
    if (!HasId()) return;
    // Here 0 is ExternalStore, whereas in the strip's enum 0 is no operation.
    switch (_clickOperationType) {
    case ClickOperationType::RunApp: DeviceApps::DeviceApps::Run(_appData->Id); break;
    case ClickOperationType::ExternalStore: Tarrow::Analytics::CrossPromotionStoreClick(StoreId(), Location); break;
    }
}

void UiMiniStoreAppIconButton::ReportImpression() {
    if (HasId()) Tarrow::Analytics::CrossPromotionStoreImpression(StoreId(), Location);
}

void UiMiniStoreAppIconButton::RefreshView() {
    if (!HasId()) return;
    // A game without a picture keeps the template's plain tile.
    if (auto* picture = icon.Get(); picture && _appData->Icon) picture->SetSprite(_appData->Icon);
    if (auto* text = appName.Get()) text->SetText(_appData->AppName);
}

Engine::Signal<>* UiMiniStoreAppIconButton::PanelOpen() const {
    auto* panel = _panel.Get();
    return panel ? &panel->OnOpen : nullptr;
}

void UiMiniStoreAppIconButton::OnDestroy() {
    hooks_.RemoveAll(PanelOpen());
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
