#pragma once
// Stands in for the inventory service until it arrives: the configured default theme items, owned from
// the start, and a few undo charges for each run of the app.
#include <map>
#include <string>
#include <vector>

#include "game/GameConfigItems.h"
#include "game/IInventory.h"

namespace HeartsApp {

class AppInventory final : public Hearts::IInventory {
public:
    static constexpr int UndoChargesPerRun = 5;

    explicit AppInventory(const Hearts::GameConfigItems& items);
    int GetItemCount(std::string_view itemId) const override;
    bool RemoveItem(std::string_view itemId, int count) override;
    // The ids held at least once, in id order.
    std::vector<std::string> ItemIds() const;

private:
    std::map<std::string, int, std::less<>> counts;
};

}  // namespace HeartsApp
