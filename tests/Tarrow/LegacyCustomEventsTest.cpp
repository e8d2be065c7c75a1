/*
 * Checks that custom-event data in the old format is detected, converted to the current Data type
 * and then removed. Each test plants old data by hand, as JSON files at the Converter's two paths
 * and as preference strings in the DataCache storage, and then asks the Converter about it. The
 * fixture fixes the clock and the local offset, because old dates are local text and a missing one
 * becomes the current time. Clock, offset and data folders are process-wide, so the destructor
 * resets them.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/Converter.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/QVCustomEvents.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/QVCustomPrefsPaths.h"
#include "engine/GameObject.h"

using namespace Tarrow::CustomEvents;
using Tarrow::DataCache;
using Tarrow::DateTime;
using Tarrow::DateTimeKind;
using Tarrow::OldQVCustomEvents::QVCustomPrefsPaths;

namespace {

class LegacyCustomEventsTest : public StoreFixture {
protected:
    LegacyCustomEventsTest() {
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(std::make_shared<Platform::DataFolders>(folders_));
        // The lambda reads the member on every call, so time stands still until a test changes
        // now.
        DateTime::SetUtcClock([this] { return now; });
        DateTime::SetLocalOffset(std::chrono::hours(2));
    }
    ~LegacyCustomEventsTest() override {
        // The clock captures this and must be removed before the fixture's members are destroyed.
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset(std::nullopt);
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    }
    // ASSERT_TRUE returns from the enclosing function without a value, so this helper has to be
    // void. A failed write ends only the helper; the test body continues.
    static void Write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(Platform::Files::WriteText(path, text));
    }
    static void Pref(std::string_view key, const std::string& text) { DataCache::Storage().SetString(key, text); }

    DateTime now = DateTime::FromCivil(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc);
};

// Walks through three states: nothing stored gives no version, an old installation date gives
// version 0, and data saved by the current library gives version 1.
TEST_F(LegacyCustomEventsTest, TheStoredVersionDecidesWhetherToConvert) {
    EXPECT_FALSE(Converter::GetVersion().has_value());
    EXPECT_FALSE(Converter::HasToBeConverted());
    EXPECT_FALSE(Converter::ConvertToTheLatestVersion().has_value());

    Pref(QVCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents, "2024-05-06 07:08:09");
    EXPECT_EQ(Converter::GetVersion(), 0);
    EXPECT_TRUE(Converter::HasToBeConverted());
    EXPECT_TRUE(Converter::ConvertToTheLatestVersion().has_value());

    // The old preference is still there, so this also shows that current data takes precedence and
    // stops a second conversion.
    CustomEventLib::SaveData(Data{});
    EXPECT_EQ(Converter::GetVersion(), 1);
    EXPECT_FALSE(Converter::HasToBeConverted());
    EXPECT_FALSE(Converter::ConvertToTheLatestVersion().has_value());
}

TEST_F(LegacyCustomEventsTest, CountersSentNamesAndLocalDatesCarryOver) {
    // Keys and values are parallel arrays: key 2 holds 7, key 0 holds 2 and key 4 holds 600, which
    // the checks below find under StartSession, EndGame and SecondsPlayed.
    Write(Converter::PathSerializationEvents(), R"({"keys":[2,0,4],"values":[7,2,600]})");
    const std::string longName(45, 'q');
    // Five rules matched by position with five sent flags. Only "unsent" is false; the others add
    // an empty name, a name of 45 characters and a second "sent_one" with a different limit.
    Write(Converter::PathSerializationConditions(),
          R"({"keys":[{"name":"sent_one","conditions":[],"limit":{"metric":2,"minValue":3,"maxValue":-1}},)"
          R"({"name":"unsent","conditions":[],"limit":{"metric":0,"minValue":-1,"maxValue":-1}},)"
          R"({"name":"","conditions":[],"limit":{"metric":0,"minValue":-1,"maxValue":-1}},)"
          R"({"name":")" + longName + R"(","conditions":[],"limit":{"metric":0,"minValue":-1,"maxValue":-1}},)"
          R"({"name":"sent_one","conditions":[],"limit":{"metric":0,"minValue":-1,"maxValue":-1}}],)"
          R"("values":[true,false,true,true,true]})");
    // Month first on a 12-hour clock: 7:08:09 PM on 6 May is 19:08:09 local, or 17:08:09 UTC. The
    // next preference uses the year-first form, so both must parse.
    Pref(QVCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents, "5/6/2024 7:08:09 PM");
    Pref(QVCustomPrefsPaths::PrefsDailySessionTimeStamp, "2025-01-02 03:04:05");

    const auto data = Converter::ConvertFromObsoletDataToLatest();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Events.Get(CustomEventTrigger::StartSession), 7);
    EXPECT_EQ(data->Events.Get(CustomEventTrigger::EndGame), 2);
    EXPECT_EQ(data->Events.Get(CustomEventTrigger::SecondsPlayed), 600);
    EXPECT_FALSE(data->Events.contains(CustomEventTrigger::DailySession)) << "only the file's counters";
    // The empty name is left out although its flag is true, the repeated name appears once, and
    // the long one is cut to 39 characters.
    EXPECT_EQ(data->TriggeredConditions, (std::vector<std::string>{"sent_one", std::string(39, 'q')}));
    // Local times two hours ahead of UTC.
    EXPECT_EQ(data->InstalationDate, DateTime::FromCivil(2024, 5, 6, 17, 8, 9, DateTimeKind::Utc));
    EXPECT_EQ(data->DailySessionTimeStamp, DateTime::FromCivil(2025, 1, 2, 1, 4, 5, DateTimeKind::Utc));

    const auto rules = Converter::ConvertConditions();
    ASSERT_EQ(rules.size(), 4u) << "the two sent_one rules are one";
    EXPECT_EQ(rules[0].first.ToString(), "sent_one");
    EXPECT_TRUE(rules[0].second);
    // The limit comes from the first "sent_one", so on a duplicate name the earlier rule wins.
    EXPECT_EQ(rules[0].first.Limit->Metric, Metric::Launches);
    EXPECT_EQ(rules[0].first.Limit->MinValue, 3);
    EXPECT_FALSE(rules[1].second);
    // The rule with the empty name stays in this list at index 2, unlike in TriggeredConditions,
    // which puts the long name at index 3.
    EXPECT_EQ(rules[3].first.ToString(), std::string(39, 'q'));

    Converter::ClearObsoletData();
    EXPECT_FALSE(Platform::Files::Exists(Converter::PathSerializationEvents()));
    EXPECT_FALSE(Platform::Files::Exists(Converter::PathSerializationConditions()));
    EXPECT_FALSE(DataCache::Storage().HasKey(QVCustomPrefsPaths::PrefsTimeDayInstallationCustomEvents));
    // With the files and the preference gone no version is found, so the conversion cannot start
    // again.
    EXPECT_FALSE(Converter::GetVersion().has_value());
}

TEST_F(LegacyCustomEventsTest, FilesThatDoNotReadAreLoggedAndCarryNothing) {
    // One key against two values: the arrays do not pair up, so the whole file is refused and "a"
    // is not carried over.
    Write(Converter::PathSerializationConditions(),
          R"({"keys":[{"name":"a","conditions":[],"limit":{"metric":0,"minValue":-1,"maxValue":-1}}],"values":[true,true]})");
    Write(Converter::PathSerializationEvents(), R"({"keys":[2,2],"values":[1,2]})");
    const auto data = Converter::ConvertFromObsoletDataToLatest();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->TriggeredConditions.empty());
    EXPECT_TRUE(data->Events.empty()) << "a repeated key";
    EXPECT_EQ(data->InstalationDate, now) << "no preference: now";
    std::vector<std::string> messages;
    for (const auto& entry : log_.Take()) messages.push_back(entry.Message);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Could not load Conditions File"), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Could not load Event File"), messages.end());

    // A bad date is treated more strictly than a bad file: the entire conversion yields nothing,
    // where a bad file only leaves its own part empty.
    Pref(QVCustomPrefsPaths::PrefsDailySessionTimeStamp, "yesterday");
    EXPECT_FALSE(Converter::ConvertFromObsoletDataToLatest().has_value()) << "a date that does not read";
}

TEST_F(LegacyCustomEventsTest, TheLegacyComponentRemovesItself) {
    auto& object = World().CreateObject("legacy");
    auto& component = object.AddComponent<Tarrow::OldQVCustomEvents::QVCustomEvents>();
    // Read before the frame, because the frame removes the object and neither reference may be
    // used after that.
    EXPECT_EQ(component.InterstitialRatio(), 1);
    Frame();
    EXPECT_EQ(World().Find("legacy"), nullptr);
}

}  // namespace
