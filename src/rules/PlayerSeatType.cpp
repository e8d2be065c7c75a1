/*
 * Finds a seat by its exact, case-sensitive name; an unknown name gives an empty optional.
 */
#include "rules/PlayerSeatType.h"

namespace HeartsLogic {

std::optional<PlayerSeatType> PlayerSeatTypeFromName(std::string_view name) {
    for (int i = 0; i < NumSeats; ++i)
        if (kPlayerSeatTypeNames[i] == name) return SeatFromIndex(i);
    return std::nullopt;
}

}  // namespace HeartsLogic
