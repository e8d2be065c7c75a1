#pragma once

#include "game/items/ItemConfig.h"

namespace Hearts {

struct ItemConfigBackground : ItemConfig {
    static constexpr std::string_view kFullTypeName = "Hearts.GameConfigItems.ItemConfigBackground";
    std::string BackgroundName;  // the table's background image
};

}  // namespace Hearts
