/*
 * Runs one icon of the more-games strip. Initialize stores the entry, finds the panel above the
 * icon and hooks the panel's OnOpen, so each opening reports the impression and refreshes picture
 * and name. The button's click leads to Press, which acts by clickOperationType. Whatever uses the
 * entry checks HasId first, since the entry may be null.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesAppIconButton.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAnalyticsHelper.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

void UiMoreGamesAppIconButton::Awake() {
    if (Native::RunningPlatform() == RuntimePlatform::LinuxEditor) Debug::Log(EditorStoreNotice);
}

void UiMoreGamesAppIconButton::Initialize(const CrossPromoAssetDatabase::Entry& entry) {
    // Must come before Panel is reassigned: PanelOpen() reads the old handle, and the old hooks
    // sit on that panel's signal.
    hooks_.RemoveAll(PanelOpen());
    _appData = entry;
    Panel = Owner().GetComponentInParent<UiMoreGamesIconsPanel>();
    if (auto* panel = Panel.Get()) hooks_.Subscribe(panel->OnOpen, [this] { ReportImpression(); }, [this] { RefreshView(); });
    if (auto* pressed = button.Get()) {
        // A second Initialize would otherwise leave two listeners and run Press twice per click;
        // -1 means none was added yet.
        if (clickToken_ >= 0) pressed->OnClick().RemoveListener(clickToken_);
        clickToken_ = pressed->OnClick().AddListener([this] { Press(); });
    }
}

void UiMoreGamesAppIconButton::SetShadow(bool shown) {
    if (auto* image = shadow.Get()) image->SetEnabled(shown);
}

// With a factor of 2 the default sizes 14 and 30 become 28 and 60, the name is 60 * 1.5 = 90 high,
// and the picture's parent starts 90 * 0.8 = 72 above the bottom.
void UiMoreGamesAppIconButton::SetSizeScale(float factor) {
    const float largest = MinMaxFontSize.second * factor;
    if (auto* text = appName.Get()) text->SetAutoSize(true, MinMaxFontSize.first * factor, largest);
    const float nameHeight = largest * NameHeightShare;
    if (auto* rect = appName.Get() ? appName->GetComponent<Engine::Ui::RectTransform>() : nullptr)
        rect->SetSizeDelta({rect->SizeDelta().x, nameHeight});
    if (auto* parent = GameIconParent.Get()) {
        parent->SetOffsetMin({0, nameHeight * PictureMarginShare});
        parent->SetOffsetMax({0, 0});
    }
}

void UiMoreGamesAppIconButton::SetFontColor(Engine::Ui::Color color) {
    if (auto* text = appName.Get()) text->SetColor(color);
}

void UiMoreGamesAppIconButton::Show() {
    Owner().SetActive(true);
}

void UiMoreGamesAppIconButton::Hide() {
    Owner().SetActive(false);
    // The refresh hook stays, so a hidden icon still takes its picture and name at an opening
    // without reporting an impression.
    hooks_.RemoveImpression(PanelOpen());
}

void UiMoreGamesAppIconButton::Press() {
    if (!HasId()) return;
    // An operation of 0 matches no case, so the press does nothing.
    switch (clickOperationType) {
    case ClickOperationType::ExternalStore:
        CrossPromoAnalyticsHelper::DispatchResourceClick(*this, _appData->Id, _appData->TrackId, true);
        break;
    case ClickOperationType::RunApp: DeviceApps::DeviceApps::Run(_appData->Id); break;
    case ClickOperationType::MiniStore:
        if (auto* store = MoreGamesMiniStore::UiMiniStoreIconsPanel::Instance()) store->Open(this, true);
        // Sent even when no mini store exists to open.
        CrossPromoAnalyticsHelper::DispatchResourceClick(*this, _appData->Id, _appData->TrackId, false);
        break;
    }
}

void UiMoreGamesAppIconButton::ReportImpression() {
    if (HasId()) CrossPromoAnalyticsHelper::DispatchResourceImpression(*this, _appData->Id, _appData->TrackId);
}

void UiMoreGamesAppIconButton::RefreshView() {
    if (!HasId()) return;
    if (auto* picture = icon.Get(); picture && _appData->Icon) picture->SetSprite(_appData->Icon);
    if (auto* text = appName.Get()) text->SetText(_appData->AppName);
}

Engine::Signal<>* UiMoreGamesAppIconButton::PanelOpen() const {
    auto* panel = Panel.Get();
    return panel ? &panel->OnOpen : nullptr;
}

void UiMoreGamesAppIconButton::OnDestroy() {
    hooks_.RemoveAll(PanelOpen());
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
