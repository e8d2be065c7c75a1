/*
 * Binds a thumbnail to its item and turns taps on its toggle into requests to the themes screen.
 * Lock and VIP flags are re-read by RefreshUi, and a later tap decides between use and purchase
 * from those stored flags, so RefreshUi must run after anything that changes them.
 */
#include "screens/themes/UiUtilityThemesItem.h"

#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryExtension.h"
#include "game/record/GameData.h"
#include "game/items/StoreHelper.h"
#include "screens/themes/ThemeIcons.h"
#include "screens/themes/UiUtilityThemes.h"

namespace Hearts {

void UiUtilityThemesItem::SetItemConfig(const std::string& itemId, ThemeItemType itemType,
                                        const std::optional<Engine::Ui::Sprite>& icon) {
    ItemId = itemId;
    ItemType = itemType;
    // The id goes in first because an overriding ShowIcon may look its picture up by ItemId.
    ShowIcon(icon);
    ReadItemState();
    // Bound once: a second SetItemConfig would otherwise make one tap send two requests.
    if (auto* selection = toggle.Get(); selection && !bound_) {
        selection->OnValueChanged().AddListener([this](bool isSelected) { OnValueChanged(isSelected); });
        bound_ = true;
    }
    RefreshUi();
}

void UiUtilityThemesItem::ShowIcon(const std::optional<Engine::Ui::Sprite>& icon) {
    if (auto* picture = image.Get()) ThemeIcons::Show(*picture, icon);
}

// Read again on every refresh: an item bought or granted while the scene runs unlocks at once.
void UiUtilityThemesItem::ReadItemState() {
    IsForVipOnly = StoreHelper::IsForVipOnly(StoreHelper::RegularPriceList, ItemId);
    const auto* inventory = Tarrow::Modules::Inventory::Inventory::Instance();
    ItemUnlocked =
        inventory && Tarrow::Modules::Inventory::InventoryExtension::HasTemporaryOrPersistentItem(*inventory, ItemId);
}

void UiUtilityThemesItem::RefreshUi() {
    ReadItemState();
    const auto* panel = themesPanel.Get();
    IsPlayerVip = panel && panel->CurrentPlayerType() > PlayerType::Free;
    if (auto* selection = toggle.Get()) {
        const auto* data = GameData::Instance();
        // Set silently, since a notified change would reach OnValueChanged and use or sell the
        // item during a mere refresh.
        selection->SetIsOnWithoutNotify(data && data->State && data->State->IsItemSelected(ItemId));
    }
    if (auto* badge = vipOnly.Get()) badge->SetActive(!CanBeUsed());
}

void UiUtilityThemesItem::OnValueChanged(bool isSelected) {
    // Switching off is ignored.
    if (!isSelected) return;
    auto* panel = themesPanel.Get();
    if (!panel) return;
    if (CanBeUsed())
        panel->OnUseItem(ItemId, ItemType);
    else
        panel->OnBuyItem(ItemId, ItemType);
}

}  // namespace Hearts
