// The library's serializer reading a record of every shape it supports, in both modes: references
// and shared lists, maps of each key kind, enumerations by name and number, dates, optional and owned
// members. A record that reads must write, read back and write again to the same text.

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace {

enum class Suit { Clubs, Hearts };
// Has no EnumTable below, unlike Suit, which keeps the path for enumerations without names
// covered.
enum class Kind { First, Second };  // no names: numbers only

struct Leaf {
    std::int32_t Value = 0;
    std::string Text;
};

// Next makes the record recursive, so a text can nest nodes inside nodes. Leaves is a list of
// shared objects, while Shared is a list that is itself shared and may be null. The three maps
// differ in their key: enumeration, number and string.
struct Node {
    std::string Name;
    std::int64_t Big = 0;
    // Narrower than the numbers a text can hold: 300, for example, does not fit its range of 0 to
    // 255.
    std::uint8_t Small = 0;
    double Ratio = 0;
    bool Flag = false;
    Suit Colour = Suit::Clubs;
    Kind Sort = Kind::First;
    std::optional<Tarrow::DateTime> When;
    std::shared_ptr<Node> Next;
    std::vector<std::shared_ptr<Leaf>> Leaves;
    std::shared_ptr<std::vector<int>> Shared;
    std::unique_ptr<Leaf> Owned;
    std::map<Suit, std::string> BySuit;
    std::map<int, std::shared_ptr<Leaf>> ByNumber;
    std::map<std::string, std::vector<std::string>> Lists;
};

}  // namespace

// The specializations stand between the two unnamed namespaces because C++ does not allow them
// inside one, and before ReadAndRewrite because they must be declared before the first use that
// would instantiate them.
template <>
struct Tarrow::EnumTable<Suit> {
    static constexpr std::array<std::pair<Suit, std::string_view>, 2> Entries{
        {{Suit::Clubs, "Clubs"}, {Suit::Hearts, "Hearts"}}};
};
template <>
struct Tarrow::JsonContract<Leaf> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Value", &Leaf::Value), JsonField("Text", &Leaf::Text));
    }
};
template <>
struct Tarrow::JsonContract<Node> {
    // Pairs each JSON name with its member. A member added to Node has to be added here too, or
    // the round trip below does not cover it.
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Name", &Node::Name), JsonField("Big", &Node::Big),
                               JsonField("Small", &Node::Small), JsonField("Ratio", &Node::Ratio),
                               JsonField("Flag", &Node::Flag), JsonField("Colour", &Node::Colour),
                               JsonField("Sort", &Node::Sort), JsonField("When", &Node::When),
                               JsonField("Next", &Node::Next), JsonField("Leaves", &Node::Leaves),
                               JsonField("Shared", &Node::Shared), JsonField("Owned", &Node::Owned),
                               JsonField("BySuit", &Node::BySuit), JsonField("ByNumber", &Node::ByNumber),
                               JsonField("Lists", &Node::Lists));
    }
};

namespace {

using Tarrow::JsonSerializer;

// Only the first read may refuse the text, and only with JsonSerializationException. Another
// exception type, or a failure while reading back what the serializer itself wrote, leaves the
// function and ends the run as a finding.
void ReadAndRewrite(JsonSerializer::Mode mode, std::string_view text) {
    const JsonSerializer serializer(mode);
    Node node;
    try {
        node = serializer.Deserialize<Node>(text);
    } catch (const Tarrow::JsonSerializationException&) {
        return;
    }
    const std::string written = serializer.Serialize(node);
    const std::string again = serializer.Serialize(serializer.Deserialize<Node>(written));
    // Compares the two written texts, not the input, since an accepted input may differ from the
    // written form, for instance in spacing.
    if (again != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    ReadAndRewrite(input.Reader(2) == 0 ? JsonSerializer::Mode::ObjectGraph : JsonSerializer::Mode::Plain,
                   input.Text());
    return 0;
}
