/*
 * A card-back theme item that can be passed directly as its image name.
 */
#pragma once

#include "game/items/ItemConfig.h"

namespace Hearts {

struct ItemConfigCardBack : ItemConfig {
    static constexpr std::string_view kFullTypeName = "Hearts.GameConfigItems.ItemConfigCardBack";
    std::string CardBack;  // the card-back image

    // The reference points into this item and must not outlive it.
    operator const std::string&() const { return CardBack; }
};

}  // namespace Hearts
