/*
 * Writes the inventory's undo count into a label, on enabling and on each change event.
 */
#include "screens/vip/UiCoinsAndUndo.h"

#include <string>

#include "game/session/GameController.h"
#include "game/items/InventoryHelper.h"

namespace Hearts {

namespace {

constexpr const char* kListenerName = "UpdateCoinsAndUndo";

}  // namespace

void UiCoinsAndUndo::OnEnable() {
    // A new token per enabling: the listener holds it weakly and does nothing once it has expired.
    alive_ = std::make_shared<int>(0);
    if (auto* inventory = InventoryHelper::Current()) {
        std::weak_ptr<int> alive = alive_;
        inventory->InventoryChanged().Subscribe({this, kListenerName, [this, alive] {
                                                     if (!alive.expired()) UpdateCoinsAndUndo();
                                                 }});
    }
    UpdateCoinsAndUndo();
}

void UiCoinsAndUndo::OnDisable() {
    // Dropped before unsubscribing, so a listener that cannot be removed because the inventory is
    // no longer current still goes quiet.
    alive_.reset();
    if (auto* inventory = InventoryHelper::Current())
        inventory->InventoryChanged().Unsubscribe({this, kListenerName, [] {}});
}

void UiCoinsAndUndo::UpdateCoinsAndUndo() {
    const auto* inventory = InventoryHelper::Current();
    // Without an inventory the label shows 0.
    const int count = inventory ? inventory->GetItemsCount(std::string(GameController::UndoItem)) : 0;
    if (UndoCount) UndoCount->SetText(std::to_string(count));
}

}  // namespace Hearts
