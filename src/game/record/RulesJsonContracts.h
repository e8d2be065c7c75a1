#pragma once
// The saved form of the rules engine's objects for the object-graph serializer: enumerations by member
// name, seat maps as objects in their insertion order, decks as card arrays, and a game's current round
// score written as a reference to the last finished round's record when the two are one object.
//
// Reading checks what the rules engine cannot repair later: enumerator values in range, four players in
// seat order, a selected card held in the hand, and the cards of hands, current trick and
// collections adding up to one deck. A record that fails raises JsonSerializationException.

#include "Tarrow/Serialization/JsonSerializer.h"
#include "rules/GameLogic.h"
#include "rules/bot/BotDifficultyType.h"

namespace Tarrow {

template <>
struct EnumTable<HeartsLogic::PlayerSeatType> {
    static constexpr std::array<std::pair<HeartsLogic::PlayerSeatType, std::string_view>, 4> Entries{
        {{HeartsLogic::PlayerSeatType::South, "South"},
         {HeartsLogic::PlayerSeatType::West, "West"},
         {HeartsLogic::PlayerSeatType::North, "North"},
         {HeartsLogic::PlayerSeatType::East, "East"}}};
};

template <>
struct EnumTable<HeartsLogic::CardSuitType> {
    static constexpr std::array<std::pair<HeartsLogic::CardSuitType, std::string_view>, 4> Entries{
        {{HeartsLogic::CardSuitType::Clubs, "Clubs"},
         {HeartsLogic::CardSuitType::Diamonds, "Diamonds"},
         {HeartsLogic::CardSuitType::Spades, "Spades"},
         {HeartsLogic::CardSuitType::Hearts, "Hearts"}}};
};

template <>
struct EnumTable<HeartsLogic::CardRankType> {
    using R = HeartsLogic::CardRankType;
    static constexpr std::array<std::pair<R, std::string_view>, 13> Entries{{{R::Rank2, "Rank2"},
                                                                             {R::Rank3, "Rank3"},
                                                                             {R::Rank4, "Rank4"},
                                                                             {R::Rank5, "Rank5"},
                                                                             {R::Rank6, "Rank6"},
                                                                             {R::Rank7, "Rank7"},
                                                                             {R::Rank8, "Rank8"},
                                                                             {R::Rank9, "Rank9"},
                                                                             {R::Rank10, "Rank10"},
                                                                             {R::Jack, "Jack"},
                                                                             {R::Queen, "Queen"},
                                                                             {R::King, "King"},
                                                                             {R::Ace, "Ace"}}};
};

template <>
struct EnumTable<HeartsBot::BotDifficultyType> {
    static constexpr std::array<std::pair<HeartsBot::BotDifficultyType, std::string_view>, 3> Entries{
        {{HeartsBot::BotDifficultyType::Easy, "Easy"},
         {HeartsBot::BotDifficultyType::Normal, "Normal"},
         {HeartsBot::BotDifficultyType::Hard, "Hard"}}};
};

// An empty object with room for its members. Growing an ordered object copies every member written so
// far (its entries have a const key, so they are never moved), which for the game's nested objects costs
// more than all the rest of a save.
inline JsonSerializer::Json ObjectWithRoom(size_t members) {
    JsonSerializer::Json object = JsonSerializer::Json::object();
    object.get_ref<JsonSerializer::Json::object_t&>().reserve(members);
    return object;
}

// Reads a named enumeration and refuses a number outside its table (the serializer takes any number).
template <NamedEnum E>
E ReadKnownEnum(const JsonSerializer::Json& json, JsonSerializer::Reader& reader, std::string_view path) {
    E value{};
    reader.Read(json, value, path);
    for (const auto& entry : EnumTable<E>::Entries)
        if (entry.first == value) return value;
    JsonSerializer::Reader::Fail(path, "value " + std::to_string(static_cast<int>(value)) + " out of range");
}

template <>
struct JsonContract<HeartsLogic::RoundScorePlayerScore> {
    using S = HeartsLogic::RoundScorePlayerScore;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Round", &S::Round), JsonField("Total", &S::Total),
                               JsonField("HadQueenOfSpades", &S::HadQueenOfSpades),
                               JsonField("HadJackOfDiamonds", &S::HadJackOfDiamonds),
                               JsonField("QueenOfSpades", &S::QueenOfSpades),
                               JsonField("ShootTheMoon", &S::ShootTheMoon),
                               JsonField("JackOfDiamonds", &S::JackOfDiamonds));
    }
};

template <>
struct JsonConverter<HeartsLogic::Card> {
    static JsonSerializer::Json Write(const HeartsLogic::Card& card, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, HeartsLogic::Card& card,
                     JsonSerializer::Reader& reader);
};

template <>
struct JsonConverter<HeartsLogic::Deck> {
    static JsonSerializer::Json Write(const HeartsLogic::Deck& deck, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, HeartsLogic::Deck& deck,
                     JsonSerializer::Reader& reader);
};

// An object keyed by seat names, in the map's insertion order; keys may also be seat numbers.
template <class T>
struct JsonConverter<HeartsLogic::SeatMap<T>> {
    static JsonSerializer::Json Write(const HeartsLogic::SeatMap<T>& map, JsonSerializer::Writer& writer) {
        JsonSerializer::Json object = ObjectWithRoom(static_cast<size_t>(map.Count()));
        for (const auto& [seat, value] : map)
            object[std::string(HeartsLogic::ToString(seat))] = writer.Write(value);
        return object;
    }
    static void Read(const JsonSerializer::Json& json, HeartsLogic::SeatMap<T>& map,
                     JsonSerializer::Reader& reader) {
        if (json.is_null()) return;
        if (!json.is_object()) JsonSerializer::Reader::Fail("seat map", "expected an object");
        for (const auto& [name, item] : json.items()) {
            if (name == "$id") continue;
            auto seat = EnumNames::FromString<HeartsLogic::PlayerSeatType>(name, true);
            if (!seat || static_cast<int>(*seat) < 0 || static_cast<int>(*seat) >= HeartsLogic::NumSeats)
                JsonSerializer::Reader::Fail("seat map", "no such seat \"" + name + "\"");
            T value = JsonSerializer::Create<T>();
            reader.Read(item, value, name);
            map.Set(*seat, std::move(value));
        }
    }
};

template <>
struct JsonConverter<HeartsLogic::RoundScore> {
    static JsonSerializer::Json Write(const HeartsLogic::RoundScore& score, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, HeartsLogic::RoundScore& score,
                     JsonSerializer::Reader& reader);
};

template <>
struct JsonConverter<HeartsLogic::Trick> {
    static JsonSerializer::Json Write(const HeartsLogic::Trick& trick, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, HeartsLogic::Trick& trick,
                     JsonSerializer::Reader& reader);
};

template <>
struct JsonConverter<HeartsLogic::Table> {
    static JsonSerializer::Json Write(const HeartsLogic::Table& table, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, HeartsLogic::Table& table,
                     JsonSerializer::Reader& reader);
};

template <>
struct JsonConverter<HeartsLogic::Player> {
    static JsonSerializer::Json Write(const HeartsLogic::Player& player, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, HeartsLogic::Player& player,
                     JsonSerializer::Reader& reader);
};

template <>
struct JsonConverter<HeartsLogic::GameLogic> {
    static JsonSerializer::Json Write(const HeartsLogic::GameLogic& game, JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, HeartsLogic::GameLogic& game,
                     JsonSerializer::Reader& reader);
};

}  // namespace Tarrow
