/*
 * A card is stored as two small numbers, suit and rank, from which its position, hash and text are
 * derived. The enum values double as indexes into the name tables and as parts of the position, so
 * reordering either enum means changing its table too and shifts the positions.
 */
#pragma once
// A playing card and its two enumerations. Values follow deck order (suits) and strength order (ranks);
// the member names are the text form used in messages and in the saved game.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace HeartsLogic {

enum class CardSuitType : int32_t { Clubs = 0, Diamonds = 1, Spades = 2, Hearts = 3 };

enum class CardRankType : int32_t {
    Rank2 = 0, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8, Rank9, Rank10, Jack, Queen, King, Ace = 12
};

// Entry i must name the enum value i, as the lookups in both directions rely on it.
inline constexpr std::array<std::string_view, 4> kCardSuitTypeNames{"Clubs", "Diamonds", "Spades", "Hearts"};
inline constexpr std::array<std::string_view, 13> kCardRankTypeNames{
    "Rank2", "Rank3", "Rank4", "Rank5", "Rank6", "Rank7", "Rank8", "Rank9", "Rank10", "Jack", "Queen", "King", "Ace"};

// The value must be one of the enumerators, since the index is not checked.
constexpr std::string_view ToString(CardSuitType suit) { return kCardSuitTypeNames[static_cast<int>(suit)]; }
constexpr std::string_view ToString(CardRankType rank) { return kCardRankTypeNames[static_cast<int>(rank)]; }
std::optional<CardSuitType> CardSuitTypeFromName(std::string_view name);
std::optional<CardRankType> CardRankTypeFromName(std::string_view name);

class Card {
public:
    static constexpr int RanksPerSuit = 13;

    constexpr Card() = default;  // the two of clubs
    constexpr Card(CardSuitType suit, CardRankType rank)
        : suit_(static_cast<uint8_t>(suit)), rank_(static_cast<uint8_t>(rank)) {}

    // Only declared here, because Card is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Card FirstCard;
    static const Card QueenOfSpades;
    static const Card JackOfDiamonds;

    constexpr CardSuitType Suit() const { return static_cast<CardSuitType>(suit_); }
    constexpr CardRankType Rank() const { return static_cast<CardRankType>(rank_); }
    constexpr bool IsPointCard() const;

    // Index in a 52-card presence map: Suit * 13 + Rank.
    constexpr int Position() const { return suit_ * RanksPerSuit + rank_; }
    // Inverse of Position for 0 to 51: the queen of spades is 2 * 13 + 10 = 36, and 36 / 13 = 2,
    // 36 % 13 = 10 lead back.
    static constexpr Card FromPosition(int position) {
        return Card(static_cast<CardSuitType>(position / RanksPerSuit), static_cast<CardRankType>(position % RanksPerSuit));
    }

    // Differs for all 52 cards, as the rank alters only the low four bits; the queen of spades
    // gives 794 ^ 10 = 784.
    constexpr int GetHashCode() const { return (suit_ * 397) ^ rank_; }
    std::string ToString() const;

    constexpr bool operator==(const Card&) const = default;

private:
    uint8_t suit_ = 0;
    uint8_t rank_ = 0;
};

inline constexpr Card Card::FirstCard{CardSuitType::Clubs, CardRankType::Rank2};
inline constexpr Card Card::QueenOfSpades{CardSuitType::Spades, CardRankType::Queen};
inline constexpr Card Card::JackOfDiamonds{CardSuitType::Diamonds, CardRankType::Jack};

// Defined down here because it needs the value of QueenOfSpades. The jack of diamonds does not
// count.
constexpr bool Card::IsPointCard() const { return Suit() == CardSuitType::Hearts || *this == QueenOfSpades; }

}  // namespace HeartsLogic

// Lets cards be keys in unordered containers; equal cards hash alike, as both use just suit and
// rank.
template <>
struct std::hash<HeartsLogic::Card> {
    size_t operator()(const HeartsLogic::Card& card) const noexcept { return static_cast<size_t>(card.GetHashCode()); }
};
