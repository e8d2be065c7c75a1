/*
 * Turns the rules engine's objects into JSON and back, from a single card up to the whole game.
 * Each converter hands its nested values to the writer or reader, which come back here for the
 * inner types. Reading fills the object it is given in place: a member the record lacks leaves the
 * target's present value. The game's Read drives the rest in a fixed order, with players created
 * first, then table, scores and flags, and the deck check last. A failure throws midway, so the
 * target may then be partly filled.
 */
#include "game/record/RulesJsonContracts.h"

#include <bit>
#include <cstdint>

#include "rules/GameLogicAccess.h"
#include "rules/GameLogicException.h"

namespace Tarrow {

using HeartsLogic::Card;
using HeartsLogic::CardRankType;
using HeartsLogic::CardSuitType;
using HeartsLogic::Deck;
using HeartsLogic::GameLogic;
using HeartsLogic::GameLogicAccess;
using HeartsLogic::Player;
using HeartsLogic::PlayerSeatType;
using HeartsLogic::RoundScore;
using HeartsLogic::Table;
using HeartsLogic::Trick;
using Json = JsonSerializer::Json;
using Reader = JsonSerializer::Reader;

namespace {

// The id of a shared round score within the game object; the record holds no other shared object.
constexpr std::string_view kSharedScoreId = "0";

// Null is refused here too, so the converters that accept a null record return before they call
// this.
void RequireObject(const Json& json, std::string_view path) {
    if (!json.is_object()) Reader::Fail(path, "expected an object");
}

// Reads a member when the object has it; the target keeps its value otherwise.
template <class T>
void ReadMember(const Json& object, std::string_view name, T& target, Reader& reader) {
    // The name also serves as the path that an error reports.
    auto found = object.find(std::string(name));
    if (found != object.end()) reader.Read(*found, target, name);
}

// Hands the value to a callback because the targets are changed through setters. The callback runs
// only when the member is there and its value is in the enumeration's table, so a bad number never
// reaches a setter.
template <class E>
void ReadEnumMember(const Json& object, std::string_view name, Reader& reader, auto&& assign) {
    auto found = object.find(std::string(name));
    if (found != object.end()) assign(ReadKnownEnum<E>(*found, reader, name));
}

// Gives nothing for a value that is no object or lacks the member, which lets callers probe null
// and plain records alike. An id stored as a number is an error, not a missing id.
std::optional<std::string> IdOf(const Json& json, std::string_view member) {
    if (!json.is_object()) return std::nullopt;
    auto found = json.find(std::string(member));
    if (found == json.end()) return std::nullopt;
    if (!found->is_string()) Reader::Fail(member, "must be a string");
    return found->get<std::string>();
}

// Hands and the current trick hold each card at most once; together with the collections they hold
// every card of the deck. Collections may carry extra copies (the testers' point buttons add them).
void CheckOneDeck(const GameLogic& game) {
    // Two sets with one bit per card: inPlay finds repeats among hands and current trick, seen
    // gathers those and the collections. A card in South's hand and also in the current trick
    // fails at once; a card in a hand and also in a collection passes, since collections only
    // touch seen.
    uint64_t inPlay = 0;
    uint64_t seen = 0;
    auto take = [&](Card card) {
        if (inPlay & Deck::CardBit(card)) Reader::Fail("logic", "card " + card.ToString() + " is there twice");
        inPlay |= Deck::CardBit(card);
        seen |= Deck::CardBit(card);
    };
    for (const Player& player : game.Players()) {
        for (Card card : player.Hand()) take(card);
        for (Card card : player.CollectedCards()) seen |= Deck::CardBit(card);
    }
    for (const auto& [seat, card] : game.GetTable().CurrentTrick().PlayedCards()) take(card);
    // Copies of a card share one bit, so the count is of different cards. If one card is in no
    // hand, collection or current trick, the count is one short and the record fails, however many
    // extra copies of others there are.
    const int distinct = std::popcount(seen);
    if (distinct != Deck::CardsNum)
        Reader::Fail("logic", "the cards add up to " + std::to_string(distinct) + " different cards, not one deck");
}

}  // namespace

Json JsonConverter<Card>::Write(const Card& card, JsonSerializer::Writer&) {
    // The most numerous object of the record: built in one go, names straight from the rules' tables.
    return Json{{"Suit", HeartsLogic::ToString(card.Suit())}, {"Rank", HeartsLogic::ToString(card.Rank())}};
}

// Suit and rank are gathered first and the card is then built whole. A missing member keeps the
// part the card had before.
void JsonConverter<Card>::Read(const Json& json, Card& card, Reader& reader) {
    RequireObject(json, "card");
    CardSuitType suit = card.Suit();
    CardRankType rank = card.Rank();
    ReadEnumMember<CardSuitType>(json, "Suit", reader, [&](CardSuitType value) { suit = value; });
    ReadEnumMember<CardRankType>(json, "Rank", reader, [&](CardRankType value) { rank = value; });
    card = Card(suit, rank);
}

Json JsonConverter<Deck>::Write(const Deck& deck, JsonSerializer::Writer& writer) {
    Json array = Json::array();
    for (Card card : deck) array.push_back(writer.Write(card));
    return array;
}

// Takes a plain array or an object that wraps it in "$content"; null in either place leaves the
// deck alone. Cards are added to those already there, so a caller that wants just the stored cards
// must pass an empty deck.
void JsonConverter<Deck>::Read(const Json& json, Deck& deck, Reader& reader) {
    const Json* array = &json;
    if (json.is_object() && json.contains("$content")) array = &json["$content"];
    if (array->is_null()) return;
    if (!array->is_array()) Reader::Fail("deck", "expected an array");
    for (const Json& item : *array) {
        Card card;
        reader.Read(item, card, "deck");
        deck.Add(card);
    }
}

Json JsonConverter<RoundScore>::Write(const RoundScore& score, JsonSerializer::Writer& writer) {
    // Without the spare place, adding the id in the game's Write would copy the whole "Players"
    // object again.
    Json object = ObjectWithRoom(2);  // room for an "$id"
    object["Players"] = writer.Write(score.Players());
    return object;
}

void JsonConverter<RoundScore>::Read(const Json& json, RoundScore& score, Reader& reader) {
    if (json.is_null()) return;
    RequireObject(json, "round score");
    ReadMember(json, "Players", score.Players(), reader);
}

Json JsonConverter<Trick>::Write(const Trick& trick, JsonSerializer::Writer& writer) {
    Json object = ObjectWithRoom(3);
    object["LeadingSeat"] = writer.Write(trick.LeadingSeat());
    object["PlayedCards"] = writer.Write(trick.PlayedCards());
    object["HeartsBroken"] = trick.HeartsBroken();
    return object;
}

void JsonConverter<Trick>::Read(const Json& json, Trick& trick, Reader& reader) {
    if (json.is_null()) return;
    RequireObject(json, "trick");
    ReadEnumMember<PlayerSeatType>(json, "LeadingSeat", reader,
                                   [&](PlayerSeatType seat) { trick.SetLeadingSeat(seat); });
    // The cards go into a map first and are then played one by one in the record's order, so the
    // trick is built by its own PlayCard.
    HeartsLogic::SeatMap<Card> played;
    ReadMember(json, "PlayedCards", played, reader);
    for (const auto& [seat, card] : played) trick.PlayCard(seat, card);
    // Read after the cards are played, so the stored flag has the last word. Without one, the
    // trick keeps the value it has at this point.
    bool broken = trick.HeartsBroken();
    ReadMember(json, "HeartsBroken", broken, reader);
    trick.SetHeartsBroken(broken);
}

Json JsonConverter<Table>::Write(const Table& table, JsonSerializer::Writer& writer) {
    Json object = ObjectWithRoom(2);
    object["Tricks"] = writer.Write(table.Tricks());
    object["CurrentTrick"] = writer.Write(table.CurrentTrick());
    return object;
}

void JsonConverter<Table>::Read(const Json& json, Table& table, Reader& reader) {
    if (json.is_null()) return;
    RequireObject(json, "table");
    ReadMember(json, "Tricks", table.Tricks(), reader);
    ReadMember(json, "CurrentTrick", table.CurrentTrick(), reader);
}

Json JsonConverter<Player>::Write(const Player& player, JsonSerializer::Writer& writer) {
    Json object = ObjectWithRoom(6);
    object["SeatType"] = writer.Write(player.SeatType());
    object["Hand"] = writer.Write(player.Hand());
    object["PassCards"] = writer.Write(player.PassCards());
    object["PlayCard"] = writer.Write(player.PlayCard());
    object["CollectedCards"] = writer.Write(player.CollectedCards());
    object["CollectedPointCardsNum"] = player.CollectedPointCardsNum();
    return object;
}

// The player's seat is fixed by its place in the game; its count of point cards follows its collection.
void JsonConverter<Player>::Read(const Json& json, Player& player, Reader& reader) {
    if (json.is_null()) return;
    RequireObject(json, "player");
    // The seat is compared, never assigned: the player got it when the game created its players.
    ReadEnumMember<PlayerSeatType>(json, "SeatType", reader, [&](PlayerSeatType seat) {
        if (seat != player.SeatType()) Reader::Fail("SeatType", "players are not in seat order");
    });
    // Fresh decks, because reading a deck appends. A member that is missing therefore gives an
    // empty deck, not the player's former cards.
    Deck hand, pass, collected;
    std::optional<Card> playCard;
    ReadMember(json, "Hand", hand, reader);
    ReadMember(json, "PassCards", pass, reader);
    ReadMember(json, "PlayCard", playCard, reader);
    ReadMember(json, "CollectedCards", collected, reader);
    // The hand goes in before the selected card, which must be one of its cards. The rules' own
    // exception is turned into the reader's failure, so callers meet one kind of error for a bad
    // record.
    try {
        player.InitHand(std::move(hand));
        // Pass cards stay chosen after the exchange, when they are no longer in the hand.
        player.PassCards() = std::move(pass);
        if (playCard) player.SetPlayCard(*playCard);
    } catch (const HeartsLogic::GameLogicException& error) {
        Reader::Fail("player", error.what());
    }
    // A count that is missing, not an integer or outside 0 to CardsNum is passed on as empty
    // instead of failing the record. The range is tested on 64 bits before narrowing: 4294967297
    // is refused here, where a cast to a 32-bit int first would make it 1.
    std::optional<int> pointCardsNum;
    if (auto stored = json.find("CollectedPointCardsNum"); stored != json.end() && stored->is_number_integer())
        if (const auto value = stored->get<std::int64_t>(); value >= 0 && value <= Deck::CardsNum)
            pointCardsNum = static_cast<int>(value);
    player.RestoreCollection(collected, pointCardsNum);
}

Json JsonConverter<GameLogic>::Write(const GameLogic& game, JsonSerializer::Writer& writer) {
    // The game holds no shared objects (the one shared score is written by hand below): building it
    // twice would double the cost of the save made after every trick.
    if (writer.IsCounting()) return Json();
    Json object = ObjectWithRoom(13);
    object["Players"] = writer.Write(game.Players());
    object["Table"] = writer.Write(game.GetTable());
    // Built before the branch because the shared case still has to put an id into its last entry.
    Json finished = writer.Write(game.FinishedRoundScores());
    if (game.ScoreIsLastFinishedRound()) {
        // Relies on at least one finished round. With three rounds, the third entry gets "$id" "0"
        // and "Score" becomes {"$ref": "0"}, so the score's content is written once.
        finished.back()["$id"] = kSharedScoreId;
        object["FinishedRoundScores"] = std::move(finished);
        object["Score"] = Json{{"$ref", kSharedScoreId}};
    } else {
        object["FinishedRoundScores"] = std::move(finished);
        object["Score"] = writer.Write(game.Score());
    }
    object["PassStep"] = game.PassStep();
    object["CurrentPlayerSeat"] = writer.Write(game.CurrentPlayerSeat());
    object["GameFinished"] = game.GameFinished();
    object["RoundFinished"] = game.RoundFinished();
    object["GoalScore"] = game.GoalScore();
    object["ShootTheMoon"] = game.ShootTheMoon();
    object["JackOfDiamonds"] = game.JackOfDiamonds();
    object["GameWinner"] = writer.Write(game.GameWinner());
    object["TrickWasDoneByAI"] = game.TrickWasDoneByAI;
    return object;
}

void JsonConverter<GameLogic>::Read(const Json& json, GameLogic& game, Reader& reader) {
    RequireObject(json, "logic");
    // Must come before the players are read: their records fill these objects and are checked
    // against their seats. A missing or null "Players" leaves them as created.
    GameLogicAccess::CreatePlayers(game);
    if (auto players = json.find("Players"); players != json.end() && !players->is_null()) {
        // The size is checked before the loop, which indexes both lists by seat number.
        if (!players->is_array() || players->size() != static_cast<size_t>(HeartsLogic::NumSeats))
            Reader::Fail("Players", "expected four players");
        for (int i = 0; i < HeartsLogic::NumSeats; ++i)
            reader.Read((*players)[i], game.Players()[i], "Players");
    }
    ReadMember(json, "Table", GameLogicAccess::TableOf(game), reader);

    // The current score is either its own record or a reference to the last finished round's, in
    // whichever of the two places the writer put the "$id".
    auto& finished = GameLogicAccess::FinishedRoundScoresOf(game);
    const Json* scoreJson = nullptr;
    if (auto found = json.find("Score"); found != json.end()) scoreJson = &*found;
    // At most one of these matters: "$ref" when the round holds the content, "$id" when the score
    // holds it. With neither, the score is a record of its own.
    const auto scoreRef = scoreJson ? IdOf(*scoreJson, "$ref") : std::nullopt;
    const auto scoreId = scoreJson ? IdOf(*scoreJson, "$id") : std::nullopt;
    bool shared = false;
    if (auto rounds = json.find("FinishedRoundScores"); rounds != json.end() && !rounds->is_null()) {
        if (!rounds->is_array()) Reader::Fail("FinishedRoundScores", "expected an array");
        for (size_t i = 0; i < rounds->size(); ++i) {
            const Json& item = (*rounds)[i];
            const bool last = i + 1 == rounds->size();
            // Only the last round may be a reference, and only to the score's own id. For a score
            // {"$id": "1", ...} and a last round {"$ref": "1"}, the round is filled from the
            // score's JSON. Without a score, scoreId is empty and the comparison fails, so
            // scoreJson is never null when it is used below.
            if (auto ref = IdOf(item, "$ref")) {
                if (!last || ref != scoreId)
                    Reader::Fail("FinishedRoundScores", "\"$ref\" to no round score");
                shared = true;
                finished.emplace_back();
                reader.Read(*scoreJson, finished.back(), "Score");
                continue;
            }
            // A "$ref" to an earlier round's id does not count as shared and is refused after the
            // loop.
            if (scoreRef && last && IdOf(item, "$id") == scoreRef) shared = true;
            finished.emplace_back();
            reader.Read(item, finished.back(), "FinishedRoundScores");
        }
    }
    if (scoreRef && !shared) Reader::Fail("Score", "\"$ref\" to no finished round");
    // When shared, the content is already in the last finished round, and the flag set next tells
    // the game to use it.
    if (!shared && scoreJson) reader.Read(*scoreJson, GameLogicAccess::CurrentScoreOf(game), "Score");
    GameLogicAccess::SetScoreIsLastFinishedRound(game, shared);

    bool flag = false;
    // Starts from the game's current value, so a flag the record lacks is set back to what it was.
    auto readFlag = [&](std::string_view name, bool current, auto&& set) {
        flag = current;
        ReadMember(json, name, flag, reader);
        set(flag);
    };
    readFlag("PassStep", game.PassStep(), [&](bool v) { GameLogicAccess::SetPassStep(game, v); });
    readFlag("GameFinished", game.GameFinished(), [&](bool v) { GameLogicAccess::SetGameFinished(game, v); });
    readFlag("RoundFinished", game.RoundFinished(),
             [&](bool v) { GameLogicAccess::SetRoundFinished(game, v); });
    readFlag("ShootTheMoon", game.ShootTheMoon(), [&](bool v) { GameLogicAccess::SetShootTheMoon(game, v); });
    readFlag("JackOfDiamonds", game.JackOfDiamonds(),
             [&](bool v) { GameLogicAccess::SetJackOfDiamonds(game, v); });
    ReadMember(json, "TrickWasDoneByAI", game.TrickWasDoneByAI, reader);
    int goal = game.GoalScore();
    ReadMember(json, "GoalScore", goal, reader);
    GameLogicAccess::SetGoalScore(game, goal);
    ReadEnumMember<PlayerSeatType>(json, "CurrentPlayerSeat", reader, [&](PlayerSeatType seat) {
        GameLogicAccess::SetCurrentPlayerSeat(game, seat);
    });
    ReadEnumMember<PlayerSeatType>(json, "GameWinner", reader,
                                   [&](PlayerSeatType seat) { GameLogicAccess::SetGameWinner(game, seat); });
    // Needs the players and the table read; by now the game is filled, and a failure rejects it as
    // a whole.
    CheckOneDeck(game);
}

}  // namespace Tarrow
