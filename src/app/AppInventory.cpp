#include "AppInventory.h"

#include "game/GameController.h"

namespace HeartsApp {

AppInventory::AppInventory() {
    counts[std::string(Hearts::GameController::UndoItem)] = UndoChargesPerRun;
}

int AppInventory::GetItemCount(std::string_view itemId) const {
    auto found = counts.find(itemId);
    return found == counts.end() ? 0 : found->second;
}

bool AppInventory::RemoveItem(std::string_view itemId, int count) {
    auto found = counts.find(itemId);
    if (found == counts.end() || found->second < count) return false;
    found->second -= count;
    return true;
}

}  // namespace HeartsApp
