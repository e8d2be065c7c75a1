/*
 * Seeds a count per item id in memory at construction, then answers lookups and lowers counts from
 * that map, so a new instance starts from full counts again.
 */
#include "AppInventory.h"

#include "game/GameController.h"

namespace HeartsApp {

AppInventory::AppInventory(const Hearts::GameConfigItems& items) {
    counts[std::string(Hearts::GameController::UndoItem)] = UndoChargesPerRun;
    // Assigning rather than adding keeps an id configured in two slots at one.
    for (const std::string* id :
         {&items.DefaultBackgroundItem, &items.DefaultCardBackItem, &items.DefaultCardFaceItem})
        if (!id->empty()) counts[*id] = 1;
}

int AppInventory::GetItemCount(std::string_view itemId) const {
    auto found = counts.find(itemId);
    return found == counts.end() ? 0 : found->second;
}

bool AppInventory::RemoveItem(std::string_view itemId, int count) {
    auto found = counts.find(itemId);
    // All or nothing: asking for 6 of 5 leaves 5.
    if (found == counts.end() || found->second < count) return false;
    found->second -= count;
    return true;
}

std::vector<std::string> AppInventory::ItemIds() const {
    std::vector<std::string> ids;
    // Spent items stay mapped at zero, hence the filter.
    for (const auto& [id, count] : counts)
        if (count > 0) ids.push_back(id);
    return ids;
}

}  // namespace HeartsApp
