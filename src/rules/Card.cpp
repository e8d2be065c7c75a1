/*
 * Finds suits and ranks by their names and spells a card as text, such as "Card Spades - Queen".
 */
#include "rules/Card.h"

namespace HeartsLogic {

namespace {
// The index of the matching name is the enum value: "Queen" stands at index 10, which is
// CardRankType::Queen. The match is exact, including case.
template <typename Enum, size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}
}  // namespace

std::optional<CardSuitType> CardSuitTypeFromName(std::string_view name) {
    return FromName<CardSuitType>(kCardSuitTypeNames, name);
}

std::optional<CardRankType> CardRankTypeFromName(std::string_view name) {
    return FromName<CardRankType>(kCardRankTypeNames, name);
}

std::string Card::ToString() const {
    std::string text = "Card ";
    text += HeartsLogic::ToString(Suit());
    text += " - ";
    text += HeartsLogic::ToString(Rank());
    return text;
}

}  // namespace HeartsLogic
