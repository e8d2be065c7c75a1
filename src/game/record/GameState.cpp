/*
 * Answers two lookups on the player's record: a seat's name, if stored, and whether an id is among
 * the chosen theme items, where an unset choice matches nothing.
 */
#include "game/record/GameState.h"

namespace Hearts {

std::optional<std::string> GameState::GetPlayerName(HeartsLogic::PlayerSeatType seat) const {
    if (const std::string* name = PlayersNames.Find(seat)) return *name;
    return std::nullopt;
}

bool GameState::IsItemSelected(std::string_view itemId) const {
    auto is = [&](const std::optional<std::string>& item) { return item && *item == itemId; };
    return is(BackgroundItem) || is(CardBackItem) || is(CardFaceItem);
}

}  // namespace Hearts
