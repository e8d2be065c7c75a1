#pragma once
// Binds an item id to a hook handler kind; Data is the handler's own settings as JSON text.
#include <optional>
#include <string>

namespace Tarrow::Modules::Inventory {

struct HookConfig {
    std::string ItemId;
    std::string Hook;
    std::optional<std::string> Data;
};

}  // namespace Tarrow::Modules::Inventory
