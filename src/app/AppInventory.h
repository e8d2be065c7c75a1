#pragma once
// Stands in for the inventory service until it arrives: a few undo charges for each run of the app.
#include <map>
#include <string>

#include "game/IInventory.h"

namespace HeartsApp {

class AppInventory final : public Hearts::IInventory {
public:
    static constexpr int UndoChargesPerRun = 5;

    AppInventory();
    int GetItemCount(std::string_view itemId) const override;
    bool RemoveItem(std::string_view itemId, int count) override;

private:
    std::map<std::string, int, std::less<>> counts;
};

}  // namespace HeartsApp
