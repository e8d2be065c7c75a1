#pragma once

#include "game/items/ItemConfig.h"

namespace Hearts {

struct ItemConfigCardFace : ItemConfig {
    static constexpr std::string_view kFullTypeName = "Hearts.GameConfigItems.ItemConfigCardFace";
    std::string IconInBundle;
    std::string SetName;  // the card-face atlas the card views load
};

}  // namespace Hearts
