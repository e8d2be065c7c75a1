/*
 * Runs the themes screen: it lists the items that have a price, switches between the pages and
 * applies the player's choice. Awake clears the lists and wires the tabs, then Start fills the
 * lists from the game's configuration and opens the first tab. The thumbnails are kept in itemsUi,
 * and RefreshAllPages updates them after a choice, when the screen is shown and, while it is
 * enabled, when the inventory changes. A choice either goes into the saved game data or leads to
 * the VIP screen.
 */
#include "screens/themes/UiUtilityThemes.h"

#include <algorithm>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "engine/World.h"
#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/items/StoreHelper.h"
#include "screens/themes/ThemeIcons.h"

#include "screens/vip/UiUtilityVip.h"

namespace Hearts {

void UiUtilityThemes::Awake() {
    UiUtilityPanel::Awake();
    // One instance is shared by all thumbnails, so a missing picture is logged once for the whole
    // screen. Start needs it in place.
    icons_ = std::make_shared<ThemeIcons>();
    for (size_t i = 0; i < Tabs.size(); ++i) {
        TabButton& tab = Tabs[i];
        // The listener keeps the index and looks the tab up on each press, so Tabs must not be
        // shortened or reordered afterwards.
        if (auto* button = tab.Btn.Get()) button->OnClick().AddListener([this, i] { OnOpenTab(Tabs[i]); });
        // Thumbnails left in the layout go; the pattern stays.
        if (auto* root = tab.ListRoot.Get()) {
            Engine::GameObject* keep = tab.ListTemplate ? &tab.ListTemplate->Owner() : nullptr;
            // A copy of the list, so that destroying children cannot disturb the loop over them.
            const std::vector<Engine::GameObject*> children = root->Owner().Children();
            for (Engine::GameObject* child : children)
                if (child != keep) GetWorld().Destroy(*child);
        }
    }
}

void UiUtilityThemes::Start() {
    UiUtilityPanel::Start();
    // Without game data the lists stay empty, but the tabs can still be opened.
    if (const auto* data = GameData::Instance()) {
        const auto& items = data->Config.Items;
        CreateThumbnails(items.CardBacks, ThemeItemType::CardBacks);
        CreateThumbnails(items.CardFaces, ThemeItemType::CardFaces);
        CreateThumbnails(items.Backgrounds, ThemeItemType::Backgrounds);
    }
    RefreshAllPages();
    if (!Tabs.empty()) OnOpenTab(Tabs.front());
}

template <class Item>
void UiUtilityThemes::CreateThumbnails(const std::vector<Item>& items, ThemeItemType kind) {
    // Points into the caller's items, which outlive this call, so nothing is copied for the
    // sorting.
    struct Offered {
        const Item* item;
        int price;
    };
    std::vector<Offered> offered;
    // An item with no entry in the regular price list is left out.
    for (const Item& item : items)
        if (const auto* entry = StoreHelper::GetItemPrice(StoreHelper::RegularPriceList, item.ItemId))
            offered.push_back({&item, entry->Price});
    // Cheapest first, with equal prices in configuration order: A at 500, B at 0 and C at 500 come
    // out as B, A, C.
    std::ranges::stable_sort(offered, {}, &Offered::price);

    const auto tab = std::ranges::find(Tabs, kind, &TabButton::ItemType);
    if (tab == Tabs.end() || !tab->ListRoot || !tab->ListTemplateCopy) return;
    for (const Offered& entry : offered) {
        auto& copy = tab->ListTemplateCopy->Instantiate(GetWorld(), &tab->ListRoot->Owner());
        copy.SetActive(true);
        auto* thumbnail = copy.GetComponent<UiUtilityThemesItem>();
        if (!thumbnail) continue;
        thumbnail->themesPanel = this;
        thumbnail->Icons = icons_;
        thumbnail->SetItemConfig(entry.item->ItemId, kind, icons_->Find(entry.item->Icon));
        // Listed here, the thumbnail is reached by RefreshAllPages.
        itemsUi.emplace_back(thumbnail);
    }
    // Hidden even when no item was offered, since the pattern would otherwise show as an extra
    // cell in the grid.
    if (auto* pattern = tab->ListTemplate.Get()) pattern->Owner().SetActive(false);
}

void UiUtilityThemes::OnEnable() {
    UiUtilityPanel::OnEnable();
    // The flag prevents a second subscription. With no inventory yet it stays false, so the next
    // activation tries again.
    if (auto* inventory = Tarrow::Modules::Inventory::Inventory::Instance(); inventory && !subscribed_) {
        inventory->InventoryChanged().Subscribe({this, "UiUtilityThemes.RefreshAllPages", [this] { RefreshAllPages(); }});
        subscribed_ = true;
    }
}

void UiUtilityThemes::OnDisable() {
    // The callback is an empty one, so the owner and name must be the same pair as in OnEnable to
    // identify the subscription.
    if (auto* inventory = Tarrow::Modules::Inventory::Inventory::Instance(); inventory && subscribed_)
        inventory->InventoryChanged().Unsubscribe({this, "UiUtilityThemes.RefreshAllPages", [] {}});
    subscribed_ = false;
    UiUtilityPanel::OnDisable();
}

void UiUtilityThemes::OnShown() {
    UiUtilityPanel::OnShown();
    // Inventory changes made while the screen was disabled caused no refresh, so the thumbnails
    // catch up here.
    RefreshAllPages();
}

// The tab is recognised by its address, so it must be an element of Tabs; a copy would match none
// and close every page.
void UiUtilityThemes::OnOpenTab(const TabButton& tab) {
    for (TabButton& each : Tabs) {
        const bool open = &each == &tab;
        if (auto* image = each.BtnImage.Get()) image->SetColor(open ? TabActiveIcon : TabInactiveIcon);
        // Position 1 is the top of the list, so a page opens at its first row each time.
        if (open)
            if (auto* scroll = each.Scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
        if (auto* page = each.Content.Get()) page->SetActive(open);
    }
}

// The pick is undone at once, so the selection mark stays on the item in use behind the VIP screen.
void UiUtilityThemes::OnBuyItem(const std::string&, ThemeItemType) {
    RefreshAllPages();
    // The VIP screen is opened the same way whichever item was picked, so the arguments go unused.
    if (auto* vip = vipPanel.Get()) vip->Show(nullptr);
}

void UiUtilityThemes::OnUseItem(const std::string& itemId, ThemeItemType itemType) {
    // The choice is stored before saving, so that the save includes it, and the thumbnails are
    // refreshed after both.
    UseItem(itemId, itemType);
    GameData::SaveNow();
    RefreshAllPages();
}

void UiUtilityThemes::UseItem(const std::string& itemId, ThemeItemType itemType) {
    auto* data = GameData::Instance();
    if (!data || !data->State) return;
    // Each known kind returns from its case, so only a value outside the enum reaches the log
    // below.
    switch (itemType) {
        case ThemeItemType::Backgrounds:
            data->SetBackgroundItem(itemId);
            return;
        case ThemeItemType::CardFaces:
            data->SetCardFaceItem(itemId);
            return;
        case ThemeItemType::CardBacks:
            data->SetCardBackItem(itemId);
            return;
    }
    Tarrow::Debug::LogError("Using item with unknown item type " + std::to_string(static_cast<int>(itemType)) +
                            " - " + itemId);
}

// This screen's own source comes first, then the game controller's; if neither is there, the
// player counts as Free.
PlayerType UiUtilityThemes::CurrentPlayerType() const {
    if (PlayerTypeSource) return PlayerTypeSource();
    const auto* controller = GameController::Instance();
    return controller && controller->PlayerTypeSource ? controller->PlayerTypeSource() : PlayerType::Free;
}

void UiUtilityThemes::RefreshAllPages() {
    for (auto& handle : itemsUi)
        if (auto* thumbnail = handle.Get()) thumbnail->RefreshUi();
}

}  // namespace Hearts
