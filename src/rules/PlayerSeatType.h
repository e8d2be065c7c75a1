/*
 * Defines the seats, pass directions and badges with explicit values, and converts them to names
 * and, for seats, to and from indexes. The values double as positions in the name tables, so an
 * enum and its table have to change together.
 */
#pragma once
// Seats in turn order (the next seat is value + 1 mod 4), pass directions and the per-round badges.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace HeartsLogic {

enum class PlayerSeatType : int32_t { South = 0, West = 1, North = 2, East = 3 };
// These values are not the order of the rounds: Front is 0, yet round 0 passes Left.
enum class PassDirection : int32_t { Front = 0, Left = 1, Right = 2, NoPass = 3 };
enum class BadgeType : int32_t { QueenOfSpades = 0, JackOfDiamonds = 1, ShootTheMoon = 2 };

inline constexpr int NumSeats = 4;

inline constexpr std::array<std::string_view, 4> kPlayerSeatTypeNames{"South", "West", "North", "East"};
inline constexpr std::array<std::string_view, 4> kPassDirectionNames{"Front", "Left", "Right", "NoPass"};
inline constexpr std::array<std::string_view, 3> kBadgeTypeNames{"QueenOfSpades", "JackOfDiamonds", "ShootTheMoon"};

constexpr std::string_view ToString(PlayerSeatType seat) { return kPlayerSeatTypeNames[static_cast<int>(seat)]; }
constexpr std::string_view ToString(PassDirection direction) {
    return kPassDirectionNames[static_cast<int>(direction)];
}
constexpr std::string_view ToString(BadgeType badge) { return kBadgeTypeNames[static_cast<int>(badge)]; }

constexpr int SeatIndex(PlayerSeatType seat) { return static_cast<int>(seat); }
// Does no range check; callers reduce the index first, as in (3 + 1) % 4 = 0 for the seat after
// East.
constexpr PlayerSeatType SeatFromIndex(int index) { return static_cast<PlayerSeatType>(index); }

std::optional<PlayerSeatType> PlayerSeatTypeFromName(std::string_view name);

}  // namespace HeartsLogic
