/*
 * Pins the exact JSON text JsonSerializer writes and the rules by which it reads text back. The
 * sample structs are described to the serializer through EnumTable and JsonContract
 * specializations, and the tests pass them through Serialize and Deserialize. Shared pointers get
 * the most attention: an object reached twice is written once with an "$id" and afterwards as a
 * "$ref", and reading must restore one object or throw JsonSerializationException. The date test
 * also sets a process-wide local offset, which it clears at its end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Tarrow/Serialization/JsonSerializer.h"

using Tarrow::DateTime;
using Tarrow::DateTimeKind;
using Tarrow::JsonSerializationException;
using Tarrow::JsonSerializer;

namespace {

// The order matters: South is 0 and West is 1, so the number 1 is read as West and plain mode
// writes West as 1.
enum class Seat { South, West };

struct Score {
    int Round = 0;
    int Total = 0;
};

// Finished stands before Current in the contract, so a score held by both is written in full
// inside the list and Current becomes the reference.
struct Game {
    std::vector<std::shared_ptr<Score>> Finished;
    std::shared_ptr<Score> Current;
    std::map<Seat, std::string> Names;
    Seat Winner = Seat::South;
    double Ratio = 1;
    std::optional<DateTime> Saved;
};

// Owning itself through Next lets one small type form chains, rings and nested references.
struct Node {
    std::string Name;
    std::shared_ptr<Node> Next;
};

// A JSON array has no room for an "$id", so two pointers to one vector show how a shared list is
// written.
struct Shelf {
    std::shared_ptr<std::vector<int>> A;
    std::shared_ptr<std::vector<int>> B;
    std::map<int, int> Counts;
};

}  // namespace

// An explicit specialization must be declared before the first use that would instantiate the
// template for that type, so these stand above the tests.
template <>
struct Tarrow::EnumTable<Seat> {
    // These strings are the text form of the enum. A name without an entry, such as "North", is a
    // read error.
    static constexpr std::array<std::pair<Seat, std::string_view>, 2> Entries{
        {{Seat::South, "South"}, {Seat::West, "West"}}};
};
template <>
struct Tarrow::JsonContract<Score> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Round", &Score::Round), JsonField("Total", &Score::Total));
    }
};
template <>
struct Tarrow::JsonContract<Game> {
    static constexpr auto Members() {
        // The tuple's order is the order of members in the written text. The string is the JSON
        // key and may differ from the C++ name, as Names and "names" do.
        return std::make_tuple(JsonField("Finished", &Game::Finished), JsonField("Current", &Game::Current),
                               JsonField("names", &Game::Names), JsonField("Winner", &Game::Winner),
                               JsonField("Ratio", &Game::Ratio), JsonField("Saved", &Game::Saved));
    }
};
template <>
struct Tarrow::JsonContract<Node> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Name", &Node::Name), JsonField("Next", &Node::Next));
    }
};
template <>
struct Tarrow::JsonContract<Shelf> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("A", &Shelf::A), JsonField("B", &Shelf::B),
                               JsonField("Counts", &Shelf::Counts));
    }
};

TEST(JsonSerializerTest, SharedObjectsRoundTripAsOneObjectInMemberOrder) {
    Game game;
    auto last = std::make_shared<Score>(Score{3, 10});
    game.Finished = {std::make_shared<Score>(Score{7, 7}), last};
    game.Current = last;
    // West is entered first, but std::map sorts by the enum value, so the text lists South before
    // West.
    game.Names = {{Seat::West, "Wés"}, {Seat::South, "Me"}};
    game.Winner = Seat::West;
    const JsonSerializer serializer;
    const std::string text = serializer.Serialize(game);
    // Only the score that is referenced again carries an "$id", placed after its own members; the
    // first score has none. The whole-number double keeps its ".0" and the accented letter is
    // escaped.
    EXPECT_EQ(
        text,
        R"({"Finished":[{"Round":7,"Total":7},{"Round":3,"Total":10,"$id":"0"}],"Current":{"$ref":"0"},)"
        R"("names":{"South":"Me","West":"W\u00e9s"},"Winner":"West","Ratio":1.0,"Saved":null})");

    Game loaded = serializer.Deserialize<Game>(text);
    ASSERT_EQ(loaded.Finished.size(), 2u);
    // Compares the pointers, not the contents: two equal copies would fail here.
    EXPECT_EQ(loaded.Current, loaded.Finished[1]);
    EXPECT_EQ(loaded.Current->Total, 10);
    EXPECT_EQ(loaded.Names.at(Seat::West), "Wés");
    EXPECT_EQ(loaded.Winner, Seat::West);
}

TEST(JsonSerializerTest, ReferencesResolveInAnyOrder) {
    const JsonSerializer serializer;
    // Current names id 5 before the object with that id appears, so the reader has to find targets
    // that stand later in the text.
    Game forward = serializer.Deserialize<Game>(
        R"({"Current":{"$ref":"5"},"Finished":[{"Round":1,"Total":2,"$id":"5"}],"Winner":1})");
    EXPECT_EQ(forward.Current, forward.Finished.at(0));
    EXPECT_EQ(forward.Winner, Seat::West);

    // Followed from inside a shared object still being read, a reference to another object is no cycle.
    Node chain = serializer.Deserialize<Node>(
        R"({"Next":{"Name":"a","Next":{"$ref":"1"},"$id":"0"},"pool":{"Name":"b","$id":"1"}})");
    // Node has no "pool" member, yet the object with id 1 lies inside it. Members that are
    // otherwise ignored still supply reference targets.
    ASSERT_TRUE(chain.Next && chain.Next->Next);
    EXPECT_EQ(chain.Next->Next->Name, "b");
    EXPECT_EQ(chain.Next->Next->Next, nullptr);
}

// Shared pointers cannot free an object that owns itself, so a reference back into the object that
// holds it is refused: reading it would leak the whole ring.
TEST(JsonSerializerTest, ReferencesBackIntoTheirOwnObjectAreReadErrors) {
    const JsonSerializer serializer;
    // In order: a direct reference to the holder, one through a child, an id used again inside the
    // object that already has it, and a ring of two objects that starts in an ignored member.
    for (const char* bad : {
             R"({"Next":{"Name":"a","Next":{"$ref":"0"},"$id":"0"}})",
             R"({"Next":{"Name":"a","Next":{"Name":"b","Next":{"$ref":"0"}},"$id":"0"}})",
             R"({"Next":{"$id":"0","Next":{"$id":"0","Name":"again"}}})",
             R"({"Next":{"$id":"0","Next":{"$ref":"1"}},"pool":{"$id":"1","Next":{"$ref":"0"}}})",
         }) {
        EXPECT_THROW(serializer.Deserialize<Node>(bad), JsonSerializationException) << bad;
    }

    // A ring in memory is still written; the text does not read back.
    auto ring = std::make_shared<Node>(Node{"a", nullptr});
    ring->Next = std::make_shared<Node>(Node{"b", ring});
    // The pointer is serialized and not the Node, so the root itself can carry the "$id" that the
    // inner reference names.
    const std::string text = serializer.Serialize(ring);
    EXPECT_EQ(text, R"({"Name":"a","Next":{"Name":"b","Next":{"$ref":"0"}},"$id":"0"})");
    EXPECT_THROW(serializer.Deserialize<std::shared_ptr<Node>>(text), JsonSerializationException);
    ring->Next->Next.reset();  // break the ring so both nodes are freed
}

TEST(JsonSerializerTest, SharedListsAreWrappedAndOtherMapsAreKeyValueArrays) {
    Shelf shelf;
    shelf.A = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    shelf.B = shelf.A;
    shelf.Counts = {{4, 40}};
    const JsonSerializer serializer;
    const std::string text = serializer.Serialize(shelf);
    // The wrapper object holds the list under "$content" to make room for the "$id". Counts has
    // int keys, which have no names to use as JSON keys, so each entry becomes a Key and Value
    // pair.
    EXPECT_EQ(text, R"({"A":{"$content":[1,2],"$id":"0"},"B":{"$ref":"0"},"Counts":[{"Key":4,"Value":40}]})");
    Shelf loaded = serializer.Deserialize<Shelf>(text);
    EXPECT_EQ(loaded.A, loaded.B);
    EXPECT_EQ(loaded.Counts.at(4), 40);
}

TEST(JsonSerializerTest, ControlCharactersAreWrittenAsUnicodeEscapesAndOldEscapesStillRead) {
    const JsonSerializer serializer;
    // The null is appended as a char because a string built from a literal would end at it. The
    // name holds a, bell, b, null, quote, backslash and newline.
    Node node{std::string("a\ab") + '\0' + "\"\\\n", nullptr};
    const std::string text = serializer.Serialize(node);
    // Bell and null take the four-digit form, while quote, backslash and newline keep their short
    // escapes.
    EXPECT_EQ(text, R"({"Name":"a\u0007b\u0000\"\\\n","Next":null})");
    EXPECT_EQ(serializer.Deserialize<Node>(text).Name, node.Name);
    // In the raw literal \a and \0 are escapes outside standard JSON that the reader accepts. The
    // double backslash must be consumed as one unit, so the last a stays a letter and does not
    // become a bell.
    EXPECT_EQ(serializer.Deserialize<Node>(R"({"Name":"a\ab\0\\a"})").Name,
              std::string("a\ab") + '\0' + "\\a");
}

TEST(JsonSerializerTest, DatesRoundTripInIsoForm) {
    // A fixed offset makes the local results independent of the machine's time zone.
    DateTime::SetLocalOffset(std::chrono::hours(2));
    // 23:05 UTC on the leap day plus two hours is 01:05 on 1 March, so the local form crosses both
    // a day and a month. The fraction uses all seven digits.
    const DateTime utc = DateTime::FromCivil(2024, 2, 29, 23, 5, 9, DateTimeKind::Utc).AddSeconds(0.1234567);
    EXPECT_EQ(utc.ToIsoString(), "2024-02-29T23:05:09.1234567Z");
    EXPECT_EQ(utc.ToLocalTime().ToIsoString(), "2024-03-01T01:05:09.1234567+02:00");
    EXPECT_EQ(DateTime::ParseIso("2024-03-01T01:05:09.1234567+02:00")->ToUniversalTime(), utc);
    EXPECT_EQ(DateTime::ParseIso("2024-02-29T23:05:09.1234567Z"), utc);
    // 2023 has no 29 February, so parsing gives an empty result and does not roll over to March.
    EXPECT_FALSE(DateTime::ParseIso("2023-02-29T00:00:00Z"));

    Game game;
    game.Saved = utc;
    const JsonSerializer serializer;
    EXPECT_EQ(serializer.Deserialize<Game>(serializer.Serialize(game)).Saved, utc);
    // The offset is static and would otherwise stay in force for later tests in the process.
    DateTime::SetLocalOffset(std::nullopt);
}

TEST(JsonSerializerTest, ReadingKeepsDefaultsAndRejectsValuesThatDoNotFit) {
    const JsonSerializer serializer;
    // The unknown member is skipped, and Winner, absent from the text, keeps its initializer.
    Game game = serializer.Deserialize<Game>(R"({"Ratio":2.5,"unknown":[1]})");
    EXPECT_DOUBLE_EQ(game.Ratio, 2.5);
    EXPECT_EQ(game.Winner, Seat::South);

    // One fault each: an unlisted enum name, text for a number, an object for a list, a fraction
    // for an int, a reference without a target, truncated text and an array at the root.
    for (const char* bad :
         {R"({"Winner":"North"})", R"({"Ratio":"x"})", R"({"Finished":{}})", R"({"Current":{"Round":1.5}})",
          R"({"Current":{"$ref":"9"}})", "{\"Ratio\":", "[1]"}) {
        EXPECT_THROW(serializer.Deserialize<Game>(bad), JsonSerializationException) << bad;
    }
}

// A "$ref" chain of `length` objects kept in an ignored member, each pointing at the next.
std::string ReferenceChain(int length) {
    std::string nodes;
    for (int i = 0; i < length; ++i) {
        if (i > 0) nodes += ",";
        // For length 2 this builds {"$id":"0","Next":{"$ref":"1"}},{"$id":"1","Next":null}: the
        // last object has no successor, so the chain ends.
        nodes += R"({"$id":")" + std::to_string(i) + R"(","Next":)" +
                 (i + 1 < length ? R"({"$ref":")" + std::to_string(i + 1) + R"("})" : std::string("null")) +
                 "}";
    }
    return R"({"Name":"head","Next":{"$ref":"0"},"pool":[)" + nodes + "]}";
}

TEST(JsonSerializerTest, ReferencesThatCannotBeBuiltAreReadErrorsNotEndlessRecursion) {
    const JsonSerializer serializer;
    // These targets are themselves references, so following them never reaches an object: one
    // names its own id, two siblings name each other, and the last pair is nested one in the
    // other.
    for (const char* bad : {
             R"({"Next":{"$ref":"1","$id":"1"}})",
             R"({"Next":{"$ref":"1"},"pool":[{"$id":"1","$ref":"2"},{"$id":"2","$ref":"1"}]})",
             R"({"Next":{"$ref":"1"},"pool":{"$id":"1","$ref":"2","x":{"$id":"2","$ref":"1"}}})",
         }) {
        EXPECT_THROW(serializer.Deserialize<Node>(bad), JsonSerializationException) << bad;
    }
    // A reference between two types is refused even when its target is not read yet.
    EXPECT_THROW(serializer.Deserialize<Game>(R"({"Current":{"$ref":"1","$id":"1"}})"),
                 JsonSerializationException);

    // Followed references count as nesting: a long chain stops at the reader's limit.
    const Node shortChain = serializer.Deserialize<Node>(ReferenceChain(50));
    int length = 0;
    // Counting starts after the head, so the result is exactly the number of objects in the pool.
    for (auto node = shortChain.Next; node; node = node->Next) ++length;
    EXPECT_EQ(length, 50);
    EXPECT_THROW(serializer.Deserialize<Node>(ReferenceChain(5000)), JsonSerializationException);
}

TEST(JsonSerializerTest, PlainModeWritesEnumsAsNumbersWithoutReferences) {
    Game game;
    auto score = std::make_shared<Score>();
    game.Finished = {score};
    game.Current = score;
    game.Winner = Seat::West;
    // The shared score is written out twice without an "$id", so the text no longer shows that
    // both places held one object.
    const JsonSerializer plain(JsonSerializer::Mode::Plain);
    EXPECT_EQ(plain.Serialize(game),
              R"({"Finished":[{"Round":0,"Total":0}],"Current":{"Round":0,"Total":0},"names":{},"Winner":1,)"
              R"("Ratio":1.0,"Saved":null})");
}
