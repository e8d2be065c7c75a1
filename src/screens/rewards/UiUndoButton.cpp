/*
 * Polls the game each frame to keep the undo button and its label current, and turns a press into
 * an undo, a video offer or a notice. Update remembers what it last wrote, so the label changes
 * only when its state or count does. A press repeats the free and charge checks itself and does
 * not rely on what the label shows. A watched video does not undo a move: it awards charges, and a
 * later Update shows the new count.
 */
#include "screens/rewards/UiUndoButton.h"

#include <string>

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "game/session/GameController.h"
#include "game/session/GameTasks.h"
#include "game/record/GameData.h"
#include "game/items/InventoryHelper.h"
#include "game/record/Settings.h"
#include "game/items/VirtualGoodsGiver.h"
#include "screens/rewards/RewardedVideoNotification.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/vip/UiVipDailyBonusPopup.h"

namespace Hearts {

using Tarrow::Modules::Advertisement::Ads;
using Tarrow::Modules::Advertisement::Wrappers::RewardedAd;

namespace {

using Tarrow::Modules::Inventory::IInventory;

// The same charges the controller spends.
IInventory* Charges() {
    return InventoryHelper::Current();
}

int Count(const IInventory& inventory, std::string_view itemId) {
    return inventory.GetItemsCount(std::string(itemId));
}

}  // namespace

void UiUndoButton::Awake() {
    // The position set in the scene is read once here, because Update puts the text back to it
    // before showing a count or AD.
    if (auto* rect = undoTextRectTransform.Get()) _originalTextVerticalPosition = rect->AnchoredPosition();
    if (auto* undo = button.Get()) undo->OnClick().AddListener([this] { OnClick(); });
}

int UiUndoButton::ChargesLeft() {
    const IInventory* inventory = Charges();
    if (!inventory) return 0;
    return Count(*inventory, GameController::UndoItem) + Count(*inventory, GameController::UndoFreeItem);
}

void UiUndoButton::Update() {
    auto* controller = GameController::Instance();
    const bool available = controller && controller->IsUndoAvailable();
    auto* target = button.Get();
    if (target) target->Owner().SetActive(available);
    if (!available) return;
    auto* bubble = countContent.Get();
    auto* text = countText.Get();
    if (bubble) bubble->SetActive(true);
    // Free undo is tested before the charges, so a player with free undo and an empty inventory
    // sees a bare button and not AD.
    if (controller->IsUndoFree()) {
        _isDepletedStateShown = false;
        if (bubble) bubble->SetActive(false);
    } else if (ChargesLeft() == 0) {
        if (!_isDepletedStateShown) {
            _isDepletedStateShown = true;
            if (auto* rect = undoTextRectTransform.Get()) rect->SetAnchoredPosition(_originalTextVerticalPosition);
            if (text) text->SetText(DepletedText);
            // Forgetting the last count forces the next one to be written. If 2 was shown before
            // AD and the player gets 2 again, the values would otherwise match and AD would stay.
            _cachedUndoCounts = INT_MIN;
            if (bubble) bubble->SetActive(true);
        }
    } else {
        _isDepletedStateShown = false;
        if (auto* rect = undoTextRectTransform.Get()) rect->SetAnchoredPosition(_originalTextVerticalPosition);
        const IInventory* inventory = Charges();
        // The inventory is not null here, since ChargesLeft() gives 0 without one. The two kinds
        // are shown in turn, not added: 3 and 2 free show 3, and 0 and 2 free show 2.
        int next = Count(*inventory, GameController::UndoItem);
        if (next == 0) next = Count(*inventory, GameController::UndoFreeItem);
        if (next != _cachedUndoCounts) {
            _cachedUndoCounts = next;
            if (text) text->SetText(std::to_string(next));
            if (bubble) bubble->SetActive(true);
        }
    }
    auto* settings = Settings::Instance();
    auto* data = GameData::Instance();
    auto* spotlight = undoTutorialButton.Get();
    // A question, panel or sheet that holds the table holds the spotlight too: over it, its curtain would
    // take the presses meant for the question's buttons.
    const auto* tasks = GameTasks::Instance();
    const bool tableHeld = tasks && tasks->IsPaused();
    if (settings && data && spotlight && data->Config.EnableUndoTutorial && !settings->HasShownUndoTutorial() &&
        !spotlight->IsVisible() && !tableHeld && !UiVipDailyBonusPopup::IsAnyOpen(GetWorld())) {
        // The flag is saved before the spotlight opens, so closing the app during the tutorial
        // does not bring it back at the next start.
        settings->SetHasShownUndoTutorial(true);
        Settings::SaveNow();
        spotlight->Show();
    }
}

void UiUndoButton::OnClick() {
    if (!Charges()) return;
    auto* controller = GameController::Instance();
    if (!controller) return;
    if (controller->IsUndoFree() || ChargesLeft() > 0) {
        controller->Undo();
        return;
    }
    auto* rewarded = Ads::Rewarded();
    if (rewarded && !rewarded->IsAvailable()) {
        NotifyNoVideo();
        return;
    }
    // The answer can come after this component is destroyed, so the callback holds a handle and
    // checks it.
    if (auto* confirmation = notification.Get())
        confirmation->Show([self = Engine::Handle<UiUndoButton>(this)] {
            if (auto* undo = self.Get()) undo->ShowVideo();
        });
}

void UiUndoButton::ShowVideo() {
    auto* rewarded = Ads::Rewarded();
    if (!rewarded) return;
    // The ad layer may report the reward from its own thread.
    RewardedAd::RewardedActions actions;
    // The callback captures nothing of the button, so the reward is still given if the screen
    // closes during the video.
    actions.OnRewardUser = [] { Tarrow::ThreadManager::RunOnMainThread([] { VirtualGoodsGiver::AwardRewardedVideo(); }); };
    // Availability was checked before the confirmation and may have changed since, so a refused
    // show gives the same notice.
    if (!rewarded->Show(std::move(actions))) NotifyNoVideo();
}

void UiUndoButton::NotifyNoVideo() {
    Tarrow::Modules::NativePopups::NativePopups::Notify("", NoVideoText, "OK", nullptr);
}

}  // namespace Hearts
