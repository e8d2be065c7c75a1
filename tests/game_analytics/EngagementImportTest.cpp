/*
 * Tests the one-time import of engagement counters, dates and sent event names from an iOS
 * preferences store into the event library. A test fills a mock store, binds the importer to a
 * library, calls Migrate and compares the library's record, its number of saves and the log. The
 * importer is a process-wide instance that keeps its first library, so it has to be reset before
 * another library can be bound. A stored mark makes later calls do nothing; values that can't be
 * converted are logged and skipped without holding up the rest.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "IosImportFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/CustomEventLib/MockNativeCustomEvents.h"
#include "game_analytics/CustomEventsIosMigrator.h"
#include "game_analytics/IosMigrationUtility.h"

using namespace Hearts;
using Platform::LogLevel;
using Tarrow::DataCache;
using Tarrow::DateTime;
using Tarrow::DateTimeKind;
using Tarrow::CustomEvents::CustomEventTrigger;
using Tarrow::CustomEvents::MockNativeCustomEvents;
using Data = MockiOSPrefsSystem::Data;

namespace {

// Counts the saves, so a test can prove that an import saves once in total and a repeated one not
// at all.
class SavingLibrary : public MockNativeCustomEvents {
public:
    void Save() override { ++saves; }
    int saves = 0;
};

class EngagementImportTest : public IosImportFixture {
protected:
    // The importer keeps a pointer to library_. The destructor body runs before the members are
    // destroyed, so the reset comes in time.
    ~EngagementImportTest() override { CustomEventsIosMigrator::ResetForTests(); }

    CustomEventsIosMigrator& Make(Data data) {
        // Works only while no importer exists, since a later Initialize keeps the first one; the
        // reset after each test provides for that.
        CustomEventsIosMigrator::Initialize(library_);
        return Use(*CustomEventsIosMigrator::Instance(), std::move(data));
    }
    std::int64_t Count(CustomEventTrigger trigger) { return library_.GetData().Events.Get(trigger); }

    SavingLibrary library_;
};

TEST_F(EngagementImportTest, TheSampleStoreCarriesEveryCounterDateAndSentNameIntoTheLibrary) {
    CustomEventsIosMigrator& importer = Make(IosMigrationUtility::GetData());
    // Put in before the import to check that a name already in the library is not duplicated by
    // the sample's copy.
    library_.GetData().TriggeredConditions = {"evt_OpenAppD1"};
    ASSERT_TRUE(importer.HasData());
    // The counts expected below are one unit each in the sample, apart from play time: 1 stored
    // minute becomes 60 seconds.
    importer.Migrate(false, false);

    EXPECT_EQ(Count(CustomEventTrigger::StartSession), 1);
    EXPECT_EQ(Count(CustomEventTrigger::DailySession), 1);  // the new record's first day, plus 1 - 1
    EXPECT_EQ(Count(CustomEventTrigger::SecondsPlayed), 60);
    EXPECT_EQ(Count(CustomEventTrigger::StartGame), 1);
    EXPECT_EQ(Count(CustomEventTrigger::EndGame), 1);
    // The stored value is Unix seconds, 1568735559, read as UTC.
    EXPECT_EQ(library_.GetData().InstalationDate.ToIsoString(), "2019-09-17T15:52:39.0000000Z");
    // The stored day text 20190918 has no time of day, so it becomes midnight UTC.
    EXPECT_EQ(library_.GetData().DailySessionTimeStamp, DateTime::FromCivil(2019, 9, 18, 0, 0, 0, DateTimeKind::Utc));
    const auto& sent = library_.GetData().TriggeredConditions;
    ASSERT_EQ(sent.size(), 35u);  // the one already there is not added twice
    EXPECT_EQ(sent.front(), "evt_OpenAppD1");
    EXPECT_EQ(sent.back(), "evt_MP45_LimitD2");
    // One save for the whole import and not one per key.
    EXPECT_EQ(library_.saves, 1);
    // This stored mark is what makes the second Migrate below return without adding anything.
    EXPECT_EQ(DataCache::GetInt("customEvents_ios_conversion"), 1);

    const auto lines = Lines();
    // A text that is not found gives the index past the end, so a missing line on the left of a
    // comparison makes it fail.
    const auto at = [&](std::string_view text) { return std::ranges::find(lines, text) - lines.begin(); };
    EXPECT_LT(at("Try Migrate Custom Events "), at("Custom Events has been migrated successfully"));
    EXPECT_LT(at("Custom Events has been migrated successfully"), at("Try Migrate Int Keys"));
    EXPECT_LT(at("Migrated int key: QVApStNdpK with value: 1"), at("DailySession Incremented with 0"));
    EXPECT_LT(at("Try Migrate Int Keys"), at("Try Migrate Installation Data"));
    EXPECT_LT(at("Migrated double key: QVApStIDk with value: 1568735559"), at("Try Migrate LastDay"));
    EXPECT_LT(at("Try Migrate LastDay"), at("Migrated string key: QVApStLDOk with value: 20190918"));
    // Nothing follows this line in the chain, so it is compared with the end to prove that it was
    // logged.
    EXPECT_LT(at("Migrated string key: QVApStLDOk with value: 20190918"), static_cast<long>(lines.size()));

    // Done: a later start adds nothing.
    importer.Migrate(false, false);
    EXPECT_EQ(Count(CustomEventTrigger::StartSession), 1);
    EXPECT_EQ(library_.saves, 1);
}

TEST_F(EngagementImportTest, CountersAreScaledAsTheLibraryCountsThem) {
    // Minutes are multiplied by 60, so 30 gives 1800. Days add one less than stored, because a new
    // record already counts its first day: 1 + (1 - 1) = 1. Sessions are taken as they are.
    CustomEventsIosMigrator& importer = Make(Data{.Integers = {{"QVApStmpk", 30}, {"QVApStNdpK", 1}, {"QVApStNOK", 12}}});
    importer.Migrate(false, false);
    EXPECT_EQ(Count(CustomEventTrigger::SecondsPlayed), 1800);
    EXPECT_EQ(Count(CustomEventTrigger::DailySession), 1);
    EXPECT_EQ(Count(CustomEventTrigger::StartSession), 12);
    EXPECT_TRUE(Logged(log_, LogLevel::Info, "Minutes Incremented with 30"));
}

TEST_F(EngagementImportTest, ALastDayNotInDayFormIsLoggedSkippedAndTheImportStillFinishesOnce) {
    // Each text breaks another rule: separators, a day that does not exist (30 February), seven
    // digits instead of eight, and letters.
    for (const char* text : {"2019-09-18", "20190230", "1809201", "abcdefgh"}) {
        // Drops the importer of the previous pass, which would otherwise stay bound to that pass's
        // library.
        CustomEventsIosMigrator::ResetForTests();
        SavingLibrary library;
        const DateTime before = library.GetData().DailySessionTimeStamp;
        CustomEventsIosMigrator::Initialize(library);
        auto& importer = Use(*CustomEventsIosMigrator::Instance(),
                             Data{.Integers = {{"QVApStNGSK", 4}}, .Strings = {{"QVApStLDOk", text}}});
        // The done mark is stored outside the importer, so it outlives the reset and would stop
        // this pass from importing.
        importer.ClearMigrationKey();
        importer.Migrate(false, false);
        // The repeat must change nothing: the counter stays at 4, not 8, and the saves stay at 1.
        // A skipped key still lets the import count as done.
        importer.Migrate(false, false);
        EXPECT_EQ(library.GetData().Events.Get(CustomEventTrigger::StartGame), 4) << text;
        EXPECT_EQ(library.GetData().DailySessionTimeStamp, before) << text;
        EXPECT_EQ(library.saves, 1) << text;
        EXPECT_TRUE(importer.HasMigrated()) << text;
        EXPECT_TRUE(Logged(log_, LogLevel::Error, "QVApStLDOk: not a yyyyMMdd date")) << text;
    }
}

// A stored time is cut to whole seconds and then checked against the dates that can be
// represented; outside them the old date stays.
TEST_F(EngagementImportTest, InstallationTimesAreWholeSixtyFourBitSecondsAndBadOnesAreSkipped) {
    struct Case {
        double stored;
        std::optional<DateTime> expected;  // none: logged and left as it was
    };
    const auto utc = [](int y, int mo, int d, int h, int mi, int s) {
        return DateTime::FromCivil(y, mo, d, h, mi, s, DateTimeKind::Utc);
    };
    // The first two exceed 32-bit seconds: 2147483648 is one more than the largest signed value.
    // The .75 is dropped. -1.5 becomes -1, one second before 1970, while rounding down would give
    // 23:59:58.
    for (const Case& c : {Case{4102444800.75, utc(2100, 1, 1, 0, 0, 0)}, Case{2147483648.0, utc(2038, 1, 19, 3, 14, 8)},
                          Case{-1.5, utc(1969, 12, 31, 23, 59, 59)},
                          Case{std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                          Case{std::numeric_limits<double>::infinity(), std::nullopt}, Case{1e300, std::nullopt},
                          Case{-1e12, std::nullopt}}) {
        CustomEventsIosMigrator::ResetForTests();
        SavingLibrary library;
        const DateTime before = library.GetData().InstalationDate;
        CustomEventsIosMigrator::Initialize(library);
        auto& importer = Use(*CustomEventsIosMigrator::Instance(),
                             Data{.Integers = {{"QVApStNOK", 2}}, .Doubles = {{"QVApStIDk", c.stored}}});
        // The done mark is not cleared between these passes; with true as the second argument the
        // import runs all the same.
        importer.Migrate(false, true);
        EXPECT_EQ(library.GetData().InstalationDate, c.expected.value_or(before)) << c.stored;
        // A counter from the same store arrives in each case, so a bad date does not stop the
        // other keys.
        EXPECT_EQ(library.GetData().Events.Get(CustomEventTrigger::StartSession), 2) << c.stored;
        // Checked both ways: the error appears for the bad values and must be absent for the good
        // ones.
        EXPECT_EQ(Logged(log_, LogLevel::Error, "is not a time in Unix seconds, the key is skipped"), !c.expected)
            << c.stored;
    }
}

TEST_F(EngagementImportTest, CountsBeyondAnIntStepAreLoggedAndSkipped) {
    // Both limits overflow an int once converted: the largest value times 60, and the smallest
    // value minus 1. They must be recognised before the arithmetic wraps.
    CustomEventsIosMigrator& importer = Make(Data{.Integers = {{"QVApStmpk", std::numeric_limits<int>::max()},
                                                               {"QVApStNdpK", std::numeric_limits<int>::min()},
                                                               {"QVApStNGFK", 5}}});
    importer.Migrate(false, false);
    EXPECT_EQ(Count(CustomEventTrigger::SecondsPlayed), 0);
    // Still the 1 a new record starts with, because the bad value was skipped.
    EXPECT_EQ(Count(CustomEventTrigger::DailySession), 1);
    EXPECT_EQ(Count(CustomEventTrigger::EndGame), 5);
    EXPECT_TRUE(importer.HasMigrated());
    EXPECT_TRUE(Logged(log_, LogLevel::Error, "does not fit a counter step"));
}

// Callers may initialize more than once; the library from the first call stays in use and later
// ones are ignored.
TEST_F(EngagementImportTest, ASecondInitializeKeepsTheFirstImporterAndItsLibrary) {
    CustomEventsIosMigrator::Initialize(library_);
    CustomEventsIosMigrator* first = CustomEventsIosMigrator::Instance();
    EXPECT_TRUE(Logged(log_, LogLevel::Info, "Migration Native iOS Events - Initialized: Has Migrated: False"));
    SavingLibrary other;
    CustomEventsIosMigrator::Initialize(other);
    EXPECT_EQ(CustomEventsIosMigrator::Instance(), first);
    EXPECT_EQ(first->CustomEventsInstance, &library_);
}

TEST_F(EngagementImportTest, WithoutALibraryTheHooksOnlyLogAndTheImportIsStillMarkedDone) {
    // Built directly, because Initialize takes a library and can't express its absence.
    CustomEventsIosMigrator importer(nullptr);
    Use(importer, IosMigrationUtility::GetData());
    importer.Migrate(false, false);
    // The mark is set even though no library received the values, so a missing library does not
    // make the import run at every start.
    EXPECT_TRUE(importer.HasMigrated());
    EXPECT_TRUE(Logged(log_, LogLevel::Info, "Migrated int key: QVApStNOK with value: 1"));
}

TEST_F(EngagementImportTest, DiagnosticTextListsTheKeysAndTheOldSentNames) {
    // No integers are stored, so the int section must print its keys with False and null and not
    // leave them out.
    CustomEventsIosMigrator& importer = Make(Data{.Strings = {{"QVApStLDOk", "20190918"}},
                                                  .Doubles = {{"QVApStIDk", 1568735559}}});
    const std::string text = importer.GetStateString();
    EXPECT_THAT(text, ::testing::StartsWith("Has Data: True\nHas Migrated: False\n\nint\n"
                                            "NUM_OPENS_KEY-> HasData False, Value: null\n"));
    // Both dates are shown converted and not as stored: the Unix seconds and the eight-digit day
    // appear in the same ISO form.
    EXPECT_THAT(text, ::testing::HasSubstr(
                          "\ndouble\nINSTALATION_DATE_KEY -> HasData True, Value: "
                          "<color=#FFFF62FF>2019-09-17T15:52:39.0000000Z</color>\n"
                          "\nstring\nLAST_DAY_OPENED_KEY -> HasData True, Value: "
                          "<color=#FFFF62FF>2019-09-18T00:00:00.0000000Z</color>\n"
                          "\nOld System Triggered Events:\nevt_LD3_OpenAppD5\nevt_LD4_OpenAppD10\n"));
    EXPECT_THAT(text, ::testing::EndsWith("evt_MP45_LimitD2\n"));

    // Without a preferences system there are no sent names to list, and the text must still be
    // built, with its fallback line.
    ABaseIosMigrator::PreferencesSystem.reset();
    EXPECT_THAT(importer.GetStateString(), ::testing::EndsWith("\nOld System Triggered Events:\nNo events dispatched\n"));
}

TEST(IosMigrationUtilityTest, DayTextsParseOnlyAsRealDatesInExactlyEightDigits) {
    // 2024 is a leap year, so 29 February is valid.
    EXPECT_EQ(IosMigrationUtility::ParseFromYyyyMmDd("20240229"), DateTime::FromCivil(2024, 2, 29, 0, 0, 0, DateTimeKind::Utc));
    // Year 1 is the lowest accepted, with leading zeros kept as digits; year 0 is among the
    // refused texts.
    EXPECT_EQ(IosMigrationUtility::ParseFromYyyyMmDd("00011231").ToIsoString(), "0001-12-31T00:00:00.0000000Z");
    // The calendar cases are 29 February in a common year, month 13, day 0 and year 0. The rest
    // have the wrong length or a character that is no digit; the space and the plus sign are there
    // because common number parsers accept them in front, and both texts are eight characters
    // long.
    for (const char* bad : {"20230229", "20191301", "20190900", "00000101", "2019091", "201909181", " 2019091",
                            "2019091a", "", "+2019091"})
        EXPECT_THROW(IosMigrationUtility::ParseFromYyyyMmDd(bad), std::invalid_argument) << bad;
}

TEST(MockiOSPrefsSystemTest, ReportsTheSentNamesKeyAlwaysAndKeepsItsFixedNamesWhenTheRecordChanges) {
    MockiOSPrefsSystem store;
    // A store built without data starts with the sample record.
    EXPECT_EQ(store.GetPreferenceString("QVApStLDOk"), "20190918");
    EXPECT_EQ(store.GetPreferenceInt("QVApStNGFK"), 1);
    // Replaces the record and does not merge into it: the sample's day key is gone afterwards.
    store.InjectData({.Booleans = {{"b", true}}});
    EXPECT_TRUE(store.HasKey("QVCEsDE"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("QVApStLDOk"));
    // The key exists, but as a boolean; reading it as an int gives no value and no conversion.
    EXPECT_EQ(store.GetPreferenceInt("b"), std::nullopt);
    // The sent names are kept apart from the record, so injecting data does not change them.
    EXPECT_EQ(store.GetDispatchedCustomEvents(), MockiOSPrefsSystem::SampleEventNames());
    EXPECT_EQ(IosMigrationUtility::GetData().CustomEventsValues, MockiOSPrefsSystem::SampleEventNames());
    store.RemoveKey("b");
    // Removing works for a key of the record but has no effect on the one for the sent names.
    store.RemoveKey("QVCEsDE");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("QVCEsDE"));
}

}  // namespace
