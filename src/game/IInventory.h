#pragma once
// What the table needs of the player's inventory: counted items read and spent. The inventory service
// implements it and registers itself in the service locator.
#include <string_view>

namespace Hearts {

class IInventory {
public:
    virtual ~IInventory() = default;
    virtual int GetItemCount(std::string_view itemId) const = 0;
    // False when fewer than `count` are held; nothing is removed then.
    virtual bool RemoveItem(std::string_view itemId, int count) = 0;
};

}  // namespace Hearts
