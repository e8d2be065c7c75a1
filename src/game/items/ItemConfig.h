#pragma once
// One theme item of the catalogue: its inventory id and the image shown in lists.

#include <string>

namespace Hearts {

struct ItemConfig {
    std::string ItemId;
    std::string Icon;
};

}  // namespace Hearts
