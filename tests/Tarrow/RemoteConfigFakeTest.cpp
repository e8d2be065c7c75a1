/*
 * Exercises the fake remote configuration system and the reader for its defaults form. JSON text
 * or a ready dictionary enters through Initialize, which stores texts by key; GetValueString
 * returns the text itself and GetValue converts it to a record, so most tests initialize first and
 * then compare both kinds of read. RetrieveDataDict does the same splitting of an object into
 * texts without touching an instance. The last test sends a similar object through JsonSerializer,
 * which can read the defaults form but refuses to write it.
 */
#include <gtest/gtest.h>

#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaultsJson.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Serialization/JsonField.h"

using namespace Tarrow;
using Modules::RemoteConfigSystem::RemoteConfigDefaultsJson;
using Modules::RemoteConfigSystem::RemoteConfigSystemFake;

namespace {

// The member initializers matter to the tests: they are what a typed read leaves behind when a
// member cannot be converted.
struct Tuning {
    int Speed = 1;
    std::string Name = "base";
};

}  // namespace

// The specialization stands outside the unnamed namespace because it must be declared in a
// namespace enclosing Tarrow's template, and it comes before the first GetValue<Tuning>, which
// would otherwise instantiate the primary template.
template <>
struct Tarrow::JsonContract<Tuning> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Speed", &Tuning::Speed), JsonField("Name", &Tuning::Name));
    }
};

namespace {

TEST(RemoteConfigSystemFakeTest, InitializeStoresEachMemberAsCompactJsonAndRaisesReadyOnce) {
    RemoteConfigSystemFake fake;
    int ready = 0;
    fake.OnConfigReady().Subscribe([&] { ++ready; });
    fake.Initialize(R"({"Tuning": { "Speed": 3 }, "Flag": true, "Text": "a"})");
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(fake.InitialFetchDone());
    EXPECT_FALSE(fake.InitializationFinished()) << "nothing in the fake sets it";
    // Keys come back sorted, not in the order of the document, which starts with Tuning.
    EXPECT_EQ(fake.GetKeys(), (std::vector<std::string>{"Flag", "Text", "Tuning"}));
    EXPECT_EQ(fake.GetValueString("Tuning"), R"({"Speed":3})");
    // A string keeps its quotes, since what is stored is the member's JSON text and not its
    // content.
    EXPECT_EQ(fake.GetValueString("Text"), R"("a")");

    fake.Initialize(RemoteConfigSystemFake::Data{{"Flag", "false"}, {"New", "1"}});
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(fake.GetValueString("Flag"), "false") << "an existing key is replaced";
    // Initialize merges into what is there: Flag, Text and Tuning from the first call plus New
    // make four.
    EXPECT_EQ(fake.GetKeys().size(), 4u);
}

TEST(RemoteConfigSystemFakeTest, AbsentKeysAreTheEmptyTextAndTypedReadsKeepWhatConverted) {
    RemoteConfigSystemFake fake;
    fake.Initialize(R"({"Good": {"Speed": 5, "Name": "x"}, "Odd": {"Name": "y", "Speed": "fast"},
                        "Broken": "not json"})");
    EXPECT_EQ(fake.GetValueString("Missing"), std::string()) << "empty, where the real service says none";
    EXPECT_FALSE(fake.GetValue<Tuning>("Missing"));
    EXPECT_EQ(fake.GetValue<Tuning>("Good")->Speed, 5);
    const auto odd = fake.GetValue<Tuning>("Odd");
    ASSERT_TRUE(odd) << "a member of the wrong kind is not raised";
    // "fast" cannot become an int, so Speed stays at its initial 1 while the record itself is
    // still returned.
    EXPECT_EQ(odd->Speed, 1);
    // "not json" is stored as the JSON string "\"not json\"": a string is no record, which is skipped too.
    EXPECT_EQ(fake.GetValue<Tuning>("Broken")->Name, "base");
    // The dictionary overload takes each text as it is, so malformed JSON gets in here and only
    // shows at the typed read.
    fake.Initialize(RemoteConfigSystemFake::Data{{"Raw", "{oops"}});
    EXPECT_THROW(fake.GetValue<Tuning>("Raw"), JsonSerializationException) << "text that is no JSON raises";
}

TEST(RemoteConfigSystemFakeTest, RetrieveDataDictLeavesTheDataAloneAndNonObjectsRaise) {
    RemoteConfigSystemFake fake;
    const auto dict = RemoteConfigSystemFake::RetrieveDataDict(R"({"k": [1, 2]})");
    EXPECT_EQ(dict.at("k"), "[1,2]");
    EXPECT_TRUE(fake.GetKeys().empty());
    EXPECT_THROW(RemoteConfigSystemFake::RetrieveDataDict("[1]"), JsonSerializationException);
    EXPECT_THROW(fake.Initialize("{"), JsonSerializationException);
    // Text that fails to parse raises before the fetch is marked as done.
    EXPECT_FALSE(fake.InitialFetchDone());
    EXPECT_EQ(fake.OnConfigUpdated().ListenerCount(), 0u);
}

TEST(RemoteConfigDefaultsJsonTest, ReadsAnObjectMemberByMemberAndNeverWrites) {
    JsonSerializer serializer;
    const auto defaults =
        serializer.Deserialize<RemoteConfigDefaultsJson>(R"({"AdsConfig": {"a": 1}, "Speed": "2", "N": 3})");
    EXPECT_EQ(defaults.Entries,
              (RemoteConfigDefaultsJson::Dictionary{{"AdsConfig", R"({"a":1})"}, {"Speed", R"("2")"}, {"N", "3"}}));
    EXPECT_EQ(defaults.AsDictionaryStringObject(), defaults.Entries);

    try {
        serializer.Deserialize<RemoteConfigDefaultsJson>("[1,2]");
        ADD_FAILURE() << "an array is no defaults record";
    } catch (const JsonSerializationException& e) {
        EXPECT_STREQ(e.what(), "Expected Dictionary in [1,2]");
    }
    try {
        serializer.Serialize(defaults);
        ADD_FAILURE() << "the form is read only";
    } catch (const JsonSerializationException& e) {
        EXPECT_STREQ(e.what(), "Cannot serialize RemoteConfigDefaultsJSON");
    }
}

}  // namespace
