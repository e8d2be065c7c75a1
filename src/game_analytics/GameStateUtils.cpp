/*
 * Turns an old theme index into an item id by using it as a position in one of three constant
 * tables. The order of the entries is therefore the mapping itself: inserting or sorting rows
 * would give an importing player a different theme, so rows must keep their places.
 */
#include "game_analytics/GameStateUtils.h"

#include <array>
#include <span>
#include <string_view>

namespace Hearts {

namespace {

// Index 0 is green and 20 is skintone; 21 is outside. A declared size above the number of entries
// would leave empty ids at the end.
constexpr std::array<std::string_view, 21> kBackgrounds = {
    "item_background_green",         "item_background_blue",
    "item_background_darkpurple",    "item_background_red",
    "item_background_autumn",        "item_background_bird",
    "item_background_landscape",     "item_background_shark",
    "item_background_bluegreendeco", "item_background_map",
    "item_background_bluegreenpattern", "item_background_greenpattern",
    "item_background_redstarpattern", "item_background_squarepattern",
    "item_background_bluegreen",     "item_background_darkred",
    "item_background_fuxia",         "item_background_lightgreen",
    "item_background_orange",        "item_background_petrol",
    "item_background_skintone",
};

// The order does not follow the names: index 6 is set04_03 and index 8 is set04_02.
constexpr std::array<std::string_view, 14> kCardBacks = {
    "item_cardback_set00_01", "item_cardback_set00_02", "item_cardback_set00_03", "item_cardback_set00_04",
    "item_cardback_set00_05", "item_cardback_set00_06", "item_cardback_set04_03", "item_cardback_set04_04",
    "item_cardback_set04_02", "item_cardback_set04_08", "item_cardback_set02_09", "item_cardback_set03_02",
    "item_cardback_set02_07", "item_cardback_set02_06",
};

constexpr std::array<std::string_view, 6> kCardFaces = {
    "item_cardface_group0", "item_cardface_group1", "item_cardface_group3",
    "item_cardface_group5", "item_cardface_group7", "item_cardface_group8",
};

std::string Lookup(std::span<const std::string_view> table, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
    return std::string(table[static_cast<std::size_t>(index)]);
}

}  // namespace

std::string GameStateUtils::ConvertIOSBackgroundIndexToItemId(int index) {
    return Lookup(kBackgrounds, index);
}
std::string GameStateUtils::ConvertIOSCardBackIndexToItemId(int index) {
    return Lookup(kCardBacks, index);
}
std::string GameStateUtils::ConvertIosCardFaceIndexToItemId(int index) {
    return Lookup(kCardFaces, index);
}

}  // namespace Hearts
