/*
 * Show settles which item to present, fills the panel through SetupContent and opens it; Hide
 * closes it and runs the caller's close callback. The member item holds the grant on display and
 * is empty after Hide. Subscriptions made in Awake apply arriving theme items while the content is
 * active. The panel adds nothing to the inventory itself: its buttons end in Hide, the video one
 * after the ad reports back.
 */
#include "screens/rewards/UiItemRewardPanel.h"

#include <cstdio>

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/items/InventoryHelper.h"
#include "game/items/StoreHelper.h"
#include "screens/panels/PanelArt.h"

namespace Hearts {

using Tarrow::Modules::Advertisement::Ads;
using Tarrow::Modules::Advertisement::Wrappers::RewardedAd;
using Tarrow::Modules::Inventory::Inventory;

namespace {

// Together with the owner pointer this names the subscription, so Awake and OnDestroy must use the
// same value.
constexpr const char* HandlerName = "UiItemRewardPanel.OnItemAdded";

}  // namespace

void UiItemRewardPanel::Awake() {
    if (auto* collect = Collect.Get()) collect->OnClick().AddListener([this] { Hide(); });
    if (auto* cancel = Cancel.Get()) cancel->OnClick().AddListener([this] { Hide(); });
    if (auto* video = CollectWithVideo.Get()) video->OnClick().AddListener([this] { CollectWatchingVideo(); });
    if (auto* inventory = Inventory::Instance()) {
        // Permanent and temporary items arrive through separate events and get the same treatment;
        // the count is ignored.
        inventory->ItemAdded().Subscribe({this, HandlerName, [this](const std::string& id, int) { OnItemAdded(id); }});
        inventory->TempItemAdded().Subscribe({this, HandlerName, [this](const std::string& id, int) { OnItemAdded(id); }});
        subscribed = true;
    }
}

void UiItemRewardPanel::OnDestroy() {
    if (!subscribed) return;
    if (auto* inventory = Inventory::Instance()) {
        // The empty lambda merely fills the handler's slot; owner and name are the same as in
        // Awake.
        inventory->ItemAdded().Unsubscribe({this, HandlerName, [](const std::string&, int) {}});
        inventory->TempItemAdded().Unsubscribe({this, HandlerName, [](const std::string&, int) {}});
    }
}

void UiItemRewardPanel::OnItemAdded(const std::string& itemId) {
    const auto* content = Content.Get();
    // Items that arrive while the panel is closed leave the player's selected theme alone.
    if (!content || !content->ActiveSelf()) return;
    auto* data = GameData::Instance();
    const auto type = StoreHelper::GetThemeItemType(itemId);
    if (!data || !type) return;
    switch (*type) {
        case ThemeItemType::Backgrounds: data->SetBackgroundItem(itemId); break;
        case ThemeItemType::CardBacks: data->SetCardBackItem(itemId); break;
        case ThemeItemType::CardFaces: data->SetCardFaceItem(itemId); break;
    }
}

void UiItemRewardPanel::Show(const Tarrow::Modules::Inventory::ItemConfig& grant, std::function<void()> onClose, bool collectWithVideo) {
    item = grant;
    // A hook id stands for another item, which replaces the grant here. If none comes back, the
    // panel doesn't open and onClose runs at once, so a caller waiting for the close can still go
    // on.
    if (const auto* inventory = Inventory::Instance(); inventory && inventory->IsHook(grant.ItemId)) {
        item = InventoryHelper::GetItemFromHook(grant.ItemId);
        if (!item) {
            if (onClose) onClose();
            return;
        }
    }
    // Needs item to be set and runs before the content is activated, so the panel doesn't appear
    // with the previous grant's picture.
    SetupContent();
    if (auto* content = Content.Get()) content->SetActive(true);
    onCloseCallback = std::move(onClose);
    if (auto* video = CollectWithVideo.Get()) video->Owner().SetActive(collectWithVideo);
    if (auto* collect = Collect.Get()) collect->Owner().SetActive(!collectWithVideo);
}

std::string UiItemRewardPanel::TimerText(int seconds) {
    char text[32];
    // Hours aren't wrapped into days and leftover seconds are dropped: 3725 gives 3725 / 3600 = 1
    // and 125 / 60 = 2, so "01:02", while 172800 gives "48:00" and 59 gives "00:00".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 3600, seconds % 3600 / 60);
    return text;
}

void UiItemRewardPanel::SetupContent() {
    // The pictures overlap, so they are hidden first and then one at most is turned on.
    for (RewardContent* content : {&Background, &CardBack, &CardFace, &Coins, &Undo})
        if (auto* object = content->Content.Get()) object->SetActive(false);
    const std::string& id = item->ItemId;
    RewardContent* chosen = nullptr;
    const std::string* icon = nullptr;
    const auto* data = GameData::Instance();
    const auto type = StoreHelper::GetThemeItemType(id);
    if (type && data) {
        const auto& items = data->Config.Items;
        switch (*type) {
            case ThemeItemType::CardBacks:
                chosen = &CardBack;
                if (const auto* config = items.GetCardBack(id)) icon = &config->Icon;
                break;
            case ThemeItemType::CardFaces:
                chosen = &CardFace;
                if (const auto* config = items.GetCardFace(id)) icon = &config->Icon;
                break;
            case ThemeItemType::Backgrounds:
                chosen = &Background;
                if (const auto* config = items.GetBackground(id)) icon = &config->Icon;
                break;
        }
    } else if (!type && id == GameController::UndoItem) {
        chosen = &Undo;
    }
    // For an id that is neither a known theme item nor the undo item, the pictures stay hidden and
    // the timer and description keep their earlier state.
    if (!chosen) return;
    if (auto* object = chosen->Content.Get()) object->SetActive(true);
    // The icon path is missing for undo and for a theme item without a config; the picture then
    // keeps the look it already has.
    if (auto* image = chosen->Icon.Get(); image && icon) image->SetSprite(PanelArt::TextureSprite(*icon));
    // Zero seconds means a grant without a time limit, so the timer is hidden and its text isn't
    // touched.
    if (auto* timer = TimerContent.Get()) timer->SetActive(item->Seconds != 0);
    if (auto* value = TimerValue.Get(); value && item->Seconds != 0) value->SetText(TimerText(item->Seconds));
    if (auto* text = Description.Get())
        text->SetText(Tarrow::TextFormat::Format(chosen->Description.ToString(), item->Count));
}

void UiItemRewardPanel::Update() {
    auto* video = CollectWithVideo.Get();
    // Ad and network state are polled only while the video button is visible.
    if (!video || !video->Owner().ActiveInHierarchy()) return;
    const auto* rewarded = Ads::Rewarded();
    video->SetInteractable(rewarded && rewarded->IsAvailable() && Tarrow::Native::IsNetworkAvailable());
}

void UiItemRewardPanel::CollectWatchingVideo() {
    auto* rewarded = Ads::Rewarded();
    // Checked again because the ad may have become unavailable since Update last set the button.
    if (!rewarded || !rewarded->IsAvailable()) return;
    // The ad can outlast the panel, so its callbacks hold a handle and do nothing if the panel is
    // gone.
    Engine::Handle<UiItemRewardPanel> self = this;
    auto hide = [self] {
        if (auto* panel = self.Get()) panel->Hide();
    };
    RewardedAd::RewardedActions actions;
    actions.OnRewardUser = hide;
    // A cancelled ad closes the panel just as a watched one does.
    actions.OnAdCancelled = hide;
    rewarded->Show(std::move(actions));
}

void UiItemRewardPanel::Hide() {
    item.reset();
    if (auto* content = Content.Get()) content->SetActive(false);
    // The callback is taken out and cleared before it runs, so it may call Show with a new one,
    // and a second Hide has nothing left to call.
    auto close = std::move(onCloseCallback);
    onCloseCallback = nullptr;
    if (close) close();
}

}  // namespace Hearts
