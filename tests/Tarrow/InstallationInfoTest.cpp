/*
 * Checks how a launch is classified by comparing the app version with the stored one, and what it
 * adds to the version and first-run histories. Most cases build a provider over an in-memory map;
 * since building it already records the launch, an earlier launch is staged by building one,
 * moving the clock and building another. The cases that call Initialize go through the data cache
 * and read the result from the static facade instead. Clock, local offset and provider are
 * process-wide, so the fixture puts them back after each test. The version converter is tested at
 * the end without the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StoreFixture.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/InstallationInfo/CustomVersionConverter.h"
#include "Tarrow/Modules/InstallationInfo/InfoProvider.h"
#include "Tarrow/Modules/InstallationInfo/InstallationInfo.h"
#include "Tarrow/Time/TimeHelper.h"

using namespace Tarrow::Modules::InstallationInfo;
using Tarrow::DateTime;
using Tarrow::DateTimeKind;

namespace {

using Store = std::map<std::string, std::string, std::less<>>;

class InstallationInfoTest : public StoreFixture {
protected:
    // The clock callback reads the member at each call, so a test moves time by assigning to it.
    InstallationInfoTest() { DateTime::SetUtcClock([this] { return now; }); }
    // The registered clock captures this fixture and would dangle if it stayed. The offset and
    // provider are cleared as well, so that no test sees what another has set.
    ~InstallationInfoTest() override {
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset(std::nullopt);
        InstallationInfo::SetProvider(nullptr);
    }

    // Stands for one start of the app: the provider's constructor classifies the launch and writes
    // the result, so the return value may be ignored when just the stored effect is wanted. The
    // callbacks capture the fixture, so the provider must not use them after it is gone.
    std::shared_ptr<InfoProvider> Launch(const std::string& appVersion) {
        return std::make_shared<InfoProvider>(
            InstallationInfo::EmulatedFirstVersion, appVersion,
            [this](std::string_view key) { return store.contains(key); },
            [this](std::string_view key) -> std::optional<std::string> {
                // A missing key gives nullopt, not an empty string; an empty stored version is a
                // damaged value with its own case below.
                auto found = store.find(key);
                if (found == store.end()) return std::nullopt;
                return found->second;
            },
            [this](std::string_view key, std::string_view text) { store[std::string(key)] = std::string(text); });
    }

    // The first-run history is stored in Unix seconds, so dates are compared in that unit.
    static std::int64_t Seconds(const DateTime& date) { return Tarrow::TimeHelper::ToUnixTime(date); }

    DateTime now = DateTime::FromCivil(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc);
    Store store;
};

TEST_F(InstallationInfoTest, EachLaunchAgainstTheInstalledVersion) {
    struct Case {
        const char* what;
        const char* installed;  // before this launch, or null for a fresh install
        const char* current;
        LaunchTypes type;
        std::size_t historyLength;
    };
    // Parts compare as numbers: 9 to 10 is an update, though as text "10" sorts before "9". A
    // missing third part ranks below 0, so going from 1.4 to 1.4.0 is an update as well.
    const Case cases[] = {
        {"fresh install", nullptr, "1.4.2", LaunchTypes::FirstLaunch, 1},
        {"same version", "1.4.2", "1.4.2", LaunchTypes::Normal, 1},
        {"update", "1.4.1", "1.4.2", LaunchTypes::Updated, 2},
        {"downgrade", "1.4.2", "1.4.1", LaunchTypes::Downgraded, 2},
        {"a third part 0 is newer", "1.4", "1.4.0", LaunchTypes::Updated, 2},
        {"four parts", "1.4.2.9", "1.4.2.10", LaunchTypes::Updated, 2},
    };
    for (const auto& c : cases) {
        store.clear();
        // The earlier launch is staged one day back and the clock then returns to the same
        // instant, so each case starts from the same time.
        const DateTime before = now.AddSeconds(-86'400);
        if (c.installed) {
            now = before;
            Launch(c.installed);
            now = before.AddSeconds(86'400);
        }
        // Copied after the earlier launch and before the one under test, to show that starting the
        // same version again writes nothing.
        const Store was = store;
        auto provider = Launch(c.current);
        EXPECT_EQ(provider->LaunchType(), c.type) << c.what;
        ASSERT_EQ(provider->VersionHistory().size(), c.historyLength) << c.what;
        EXPECT_EQ(provider->VersionHistory().back().ToString(), c.installed && c.type == LaunchTypes::Normal
                                                                     ? c.installed
                                                                     : c.current)
            << c.what;
        EXPECT_EQ(provider->FirstRunHistory().size(), c.historyLength) << c.what;
        if (c.type == LaunchTypes::Normal) {
            EXPECT_EQ(store, was) << c.what << ": nothing written";
        } else {
            EXPECT_EQ(store[std::string(InfoProvider::InstalledVersionKey)], c.current) << c.what;
            EXPECT_EQ(Seconds(provider->FirstRunHistory().back()), Seconds(now)) << c.what;
        }
    }
}

TEST_F(InstallationInfoTest, TheStoredFormsAndTrueUtcSeconds) {
    // If the local offset leaked into the stored values, they would be off by 5 hours, or 18,000
    // seconds.
    DateTime::SetLocalOffset(std::chrono::hours(5));
    Launch("1.4.1");
    now = now.AddSeconds(3600);
    Launch("1.4.2");
    EXPECT_EQ(store[std::string(InfoProvider::InstalledVersionKey)], "1.4.2");
    EXPECT_EQ(store[std::string(InfoProvider::VersionHistoryKey)], R"(["1.4.1","1.4.2"])");
    // 2026-03-04 10:00 and 11:00 UTC, whatever the local offset.
    EXPECT_EQ(store[std::string(InfoProvider::FirstRunHistoryKey)], "[1772618400,1772622000]");
}

TEST_F(InstallationInfoTest, AnInstallationFromBeforeTheHistoryStartsAtTheCustomEventsDate) {
    Tarrow::CustomEvents::Data record;
    record.InstalationDate = DateTime::FromCivil(2024, 6, 1, 8, 30, 0, DateTimeKind::Utc);
    // Leaves a custom events record but no installed version, the state of a player who had the
    // app before the history was kept. Initialize then puts the emulated first version at the
    // record's date and adds the current version at the present time, which makes the launch an
    // update.
    Tarrow::CustomEvents::CustomEventLib::SaveData(record);
    InstallationInfo::Initialize();
    EXPECT_EQ(InstallationInfo::LaunchType(), LaunchTypes::Updated);
    const auto versions = InstallationInfo::VersionHistory();
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].ToString(), "0.0.1");
    EXPECT_EQ(versions[1].ToString(), "1.0.0") << "the device's app version";
    EXPECT_EQ(InstallationInfo::FirstRunHistory()[0], record.InstalationDate);
    EXPECT_EQ(InstallationInfo::FirstRunHistory()[1], now);
    EXPECT_EQ(InstallationInfo::PreviousVersion().ToString(), "0.0.1");
    EXPECT_EQ(Tarrow::DataCache::LoadString(InfoProvider::InstalledVersionKey), "1.0.0");
    const auto keys = Tarrow::DataCache::GetIdsList();
    // Asserted, because the next line dereferences the list.
    ASSERT_TRUE(keys);
    EXPECT_TRUE(keys->Contains(InfoProvider::FirstRunHistoryKey)) << "keys are listed";
}

TEST_F(InstallationInfoTest, AnUnreadableCustomEventsRecordCountsAsNone) {
    Tarrow::DataCache::SaveString(Tarrow::CustomEvents::CustomEventLib::DataId, "{not json");
    // With the record unreadable there is no date to start from, so no emulated entry is added and
    // the history has one version instead of two.
    InstallationInfo::Initialize();
    EXPECT_EQ(InstallationInfo::LaunchType(), LaunchTypes::FirstLaunch);
    EXPECT_EQ(InstallationInfo::VersionHistory().size(), 1u);
}

TEST_F(InstallationInfoTest, ValuesThatDoNotParseCountAsNormalAndWriteNothing) {
    struct Case {
        const char* what;
        Store stored;
        const char* appVersion;
    };
    const std::string v(InfoProvider::InstalledVersionKey), h(InfoProvider::VersionHistoryKey),
        f(InfoProvider::FirstRunHistoryKey);
    // The rule is to refuse and leave the stored data alone: one bad value stops the whole launch
    // record, even when the others are fine. The last case shows that a missing installed version
    // does not excuse a damaged history, which is kept and not overwritten as on a fresh install.
    const Case cases[] = {
        {"app version of one part", {}, "7"},
        {"app version of five parts", {}, "1.2.3.4.5"},
        {"app version not numeric", {}, "1.x"},
        {"stored version not numeric", {{v, "one.two"}}, "1.4.2"},
        {"stored version empty", {{v, ""}}, "1.4.2"},
        {"version history not JSON", {{v, "1.4.1"}, {h, "[\"1.4.1\""}, {f, "[1]"}}, "1.4.2"},
        {"version history of numbers", {{v, "1.4.1"}, {h, "[1]"}, {f, "[1]"}}, "1.4.2"},
        {"first runs not numbers", {{v, "1.4.1"}, {h, "[\"1.4.1\"]"}, {f, "[\"x\"]"}}, "1.4.2"},
        {"first run out of range", {{v, "1.4.1"}, {h, "[\"1.4.1\"]"}, {f, "[999999999999999]"}}, "1.4.2"},
        {"histories of different lengths", {{v, "1.4.1"}, {h, "[\"1.4.1\"]"}, {f, "[1,2]"}}, "1.4.2"},
        {"fresh install with a damaged history", {{h, "{}"}}, "1.4.2"},
    };
    for (const auto& c : cases) {
        store = c.stored;
        // Empties the log, so the error found below must come from this launch and not from the
        // case before.
        log_.Take();
        auto provider = Launch(c.appVersion);
        EXPECT_EQ(provider->LaunchType(), LaunchTypes::Normal) << c.what;
        EXPECT_EQ(store, c.stored) << c.what << ": nothing written";
        bool logged = false;
        for (const auto& entry : log_.Take())
            logged |= entry.Message.find("InstallationInfo: ") == 0 && entry.Level == Platform::LogLevel::Error;
        EXPECT_TRUE(logged) << c.what;
        InstallationInfo::SetProvider(provider);
        // The type reads Normal as for an unchanged version, but the history part stays empty.
        EXPECT_EQ(InstallationInfo::InfoString(), "Launch Type: Normal\n\n") << c.what;
    }
}

TEST_F(InstallationInfoTest, TheSummaryAndTheDebugPage) {
    EXPECT_EQ(InstallationInfo::InfoString(), "Launch Type: Normal\n\n") << "before the hook";
    Launch("1.4.1");
    now = now.AddSeconds(60);
    InstallationInfo::SetProvider(Launch("1.4.2"));
    // The expected text is built with LocalText, so it holds in whatever time zone the test runs.
    // Entries are numbered from 1, oldest first.
    const std::string history = "#1. v1.4.1 at " + InstallationInfo::LocalText(now.AddSeconds(-60)) + "\n" +
                                "#2. v1.4.2 at " + InstallationInfo::LocalText(now) + "\n";
    EXPECT_EQ(InstallationInfo::HistoryString(), history);
    EXPECT_EQ(InstallationInfo::InfoString(), "Launch Type: Updated\n\n" + history);

    // A fixed offset makes the local form predictable: 10:00 UTC less 3 hours is 07:00.
    DateTime::SetLocalOffset(std::chrono::hours(-3));
    EXPECT_EQ(InstallationInfo::LocalText(DateTime::FromCivil(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc)),
              "2026-03-04 07:00:00");

    store.clear();
    InstallationInfo::SetProvider(Launch("2.0"));
    // With one entry there is no earlier version, and the answer is the default 0.0 instead of an
    // error.
    EXPECT_EQ(InstallationInfo::PreviousVersion().ToString(), "0.0") << "a single entry";
}

TEST(CustomVersionConverterTest, ReadsAndWritesVersionTexts) {
    using Json = Tarrow::JsonSerializer::Json;
    EXPECT_EQ(CustomVersionConverter::Write(VersionNumber(1, 4, 2)), Json("1.4.2"));
    // A missing third part is written as 0, so 1.4 does not survive a round trip: it comes back as
    // 1.4.0, which the launch comparison ranks higher.
    EXPECT_EQ(CustomVersionConverter::Write(VersionNumber(1, 4)), Json("1.4.0"));
    EXPECT_TRUE(CustomVersionConverter::Write(std::nullopt).is_null());

    // One part is filled up with a minor part of 0. Four parts give no value and raise nothing,
    // although the launch cases above do compare four-part versions.
    const std::pair<Json, std::optional<VersionNumber>> reads[] = {
        {Json(nullptr), std::nullopt},         {Json("3"), VersionNumber(3, 0)},
        {Json("3.1"), VersionNumber(3, 1)},    {Json("3.1.4"), VersionNumber(3, 1, 4)},
        {Json("3.1.4.1"), std::nullopt},
    };
    for (const auto& [json, version] : reads) EXPECT_EQ(CustomVersionConverter::Read(json), version) << json;

    try {
        CustomVersionConverter::Read(Json("3.x"));
        // Reached when Read returns normally, so a missing exception fails the test.
        ADD_FAILURE() << "a part that is no number raises";
    } catch (const Tarrow::JsonSerializationException& e) {
        // Finding the text at position 0 makes this a prefix check; whatever follows in the
        // message is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Error parsing version string: 3.x", 0), 0u) << e.what();
    }
    try {
        CustomVersionConverter::Read(Json(12));
        ADD_FAILURE() << "a number raises";
    } catch (const Tarrow::JsonSerializationException& e) {
        EXPECT_STREQ(e.what(), "Unexpected token or value when parsing version. Token: Integer, Value: 12");
    }
}

}  // namespace
