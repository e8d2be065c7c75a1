// The notifications module and its schedule on an in-memory platform, a fresh store, the device clock
// set by the test, a fixed local offset (a zone with a daylight-saving change where a test says so) and
// a seeded random source.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "MockLocalNotificationsPlatform.h"
#include "StoreFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Data/DataCacheSaver.h"
#include "LogSearch.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotifications.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

using namespace Tarrow;
using namespace Tarrow::Modules::LocalNotifications;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Any offset other than zero makes a mix-up of local and UTC hours visible: 9:30 local is 7:30
// UTC.
constexpr auto kOffset = std::chrono::hours(2);

// The index appears in the text and both icons, so a test can tell from a scheduled notification
// which definition it came from. A count of 0 gives an empty list, which Initialize accepts,
// unlike a null one.
std::vector<LocalizedNotificationDefinition> Definitions(int count) {
    std::vector<LocalizedNotificationDefinition> definitions;
    for (int i = 0; i < count; ++i)
        definitions.push_back({LocalizationString{"message " + std::to_string(i)}, "large" + std::to_string(i),
                               "small" + std::to_string(i)});
    return definitions;
}

DateTime Local(int year, int month, int day, int hour, int minute = 0) {
    return DateTime::FromCivil(year, month, day, hour, minute, 0, DateTimeKind::Local);
}

// Ties the module to a script object that the test and the mock platform share. Tests set the
// script's answers and failures before acting and read what was scheduled afterwards. The script,
// the clock value and the definitions belong to the fixture, so they carry over when Restart
// replaces the world.
class LocalNotificationsTest : public StoreFixture {
protected:
    LocalNotificationsTest() {
        // The recorder is a process-wide instance, so it is emptied before each test.
        Platform::Sdk::SdkRecorder::Instance().Clear();
        DateTime::SetLocalOffset(kOffset);
        // Reads the member on each call, so assigning now moves the module's clock.
        DateTime::SetUtcClock([this] { return now.ToUniversalTime(); });
    }
    ~LocalNotificationsTest() override {
        // The world is ended here and not left to the base destructor, which runs only after now,
        // script and definitions_ have been destroyed. The clock also has to last until the world
        // is gone.
        EndWorld();
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset(std::nullopt);
        // Only the daylight-saving test installs a zone, but clearing it here covers that test on
        // every way out.
        DateTime::SetLocalZone({});
    }

    // The module receives the address of definitions_, so the list must stay in the fixture and
    // not be a local. The seed is set before Initialize so that the drawn hours repeat from run to
    // run.
    LocalNotifications& Start(int definitions = 5, bool manually = false) {
        definitions_ = Definitions(definitions);
        auto& module = *LocalNotifications::Instance();
        module.SetRandomSeed(7);
        // Each start gets a new mock, but all of them work on the same script, so what was
        // recorded stays readable after a restart.
        module.Initialize(manually, "Hearts", &definitions_, std::make_unique<MockLocalNotificationsPlatform>(script));
        return module;
    }
    // A new run on the same store.
    LocalNotifications& Restart(int definitions = 5) {
        // The order matters: the old world ends before Start assigns definitions_ again, because
        // the old module was given a pointer to that list.
        EndWorld();
        StartWorld();
        return Start(definitions);
    }
    // The loss is what triggers a rebuild of the schedule. Focus is given back so that the next
    // call starts from the focused state again. Each event needs its own frame to be handled.
    void LoseFocus() {
        World().PostAppEvent(Engine::AppEvent::FocusLost);
        Frame();
        World().PostAppEvent(Engine::AppEvent::FocusGained);
        Frame();
    }
    // Reads the record from the store, whereas SavedData asks the module. A missing record comes
    // back as a default one, so a test that must tell them apart also needs HasData.
    LocalNotifications::Data Stored() {
        return DataCache::LoadData<LocalNotifications::Data>(LocalNotifications::DataSaveId).value_or(LocalNotifications::Data{});
    }
    static std::vector<std::string> NonFatals() {
        std::vector<std::string> messages;
        for (const auto& report : Platform::Sdk::Crashlytics::Instance().NonFatalReports())
            messages.push_back(report.Message);
        return messages;
    }
    // Compares complete lines, so a count in the expected text has to match exactly.
    static bool CrashLogHas(const std::string& line) {
        const auto lines = Platform::Sdk::Crashlytics::Instance().LogLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The tests work in local time, and the clock converts this to UTC. Calculations below count
    // days from 10 March.
    DateTime now = Local(2026, 3, 10, 9, 30);
    std::shared_ptr<MockLocalNotificationsPlatform::Script> script =
        std::make_shared<MockLocalNotificationsPlatform::Script>();
    std::vector<LocalizedNotificationDefinition> definitions_;
};

TEST_F(LocalNotificationsTest, InitializeRejectsAMissingTitleOrDefinitions) {
    auto& module = *LocalNotifications::Instance();
    EXPECT_THAT([&] { module.Initialize(false, "", &definitions_, std::make_unique<MockLocalNotificationsPlatform>(script)); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Title can't be null or empty!")));
    // The title is checked before the status changes, so the module still waits for initialization
    // after this failure.
    EXPECT_EQ(module.Status(), ModuleStatus::WaitingInitialization);
    EXPECT_THAT([&] { module.Initialize(false, "Hearts", nullptr, std::make_unique<MockLocalNotificationsPlatform>(script)); },
                ::testing::ThrowsMessage<std::invalid_argument>(
                    HasSubstr("Notifications definitions can't be null (Parameter 'notifications')")));
    // The definitions are checked later than the title, so this failure leaves the module in
    // Initializing.
    EXPECT_EQ(module.Status(), ModuleStatus::Initializing);
}

TEST_F(LocalNotificationsTest, FreshInstallSchedulesThirtyNineOnOddDaysAtTheFixedHours) {
    auto& module = Start(5);
    EXPECT_EQ(module.Status(), ModuleStatus::Ready);
    EXPECT_TRUE(CrashLogHas("Ln init"));
    LoseFocus();

    ASSERT_EQ(script->Scheduled.size(), 39u);
    // Counting from local midnight makes the integer division below give whole calendar days,
    // whatever hour a notification has.
    const DateTime today = Local(2026, 3, 10, 0);
    std::set<int> hours;
    for (int i = 0; i < 39; ++i) {
        const auto& n = script->Scheduled[static_cast<size_t>(i)];
        EXPECT_EQ(n.Id(), i);
        EXPECT_EQ(n.Title(), "Hearts");
        // The messages repeat in order: slots 0 to 4 carry messages 0 to 4 and slot 5 starts again
        // at 0.
        EXPECT_EQ(n.Body(), "message " + std::to_string(i % 5));
        EXPECT_EQ(n.SmallIcon(), "small" + std::to_string(i % 5));
        EXPECT_EQ(n.LargeIcon(), "large" + std::to_string(i % 5));
        const auto civil = n.ScheduledTime().ToCivil();
        const auto day = (n.ScheduledTime().Ticks() - today.Ticks()) / (86'400 * DateTime::kTicksPerSecond);
        // Slot 0 falls on day 1, which is 11 March, slot 1 on day 3, and slot 38 on day 77.
        EXPECT_EQ(day, 2 * i + 1);
        EXPECT_THAT(civil.Hour, ::testing::AnyOf(13, 19, 20));
        EXPECT_EQ(civil.Second, 0);
        hours.insert(civil.Hour);
    }
    EXPECT_GT(hours.size(), 1u) << "each notification draws its own hour";
    const auto stored = Stored();
    EXPECT_EQ(stored.ScheduledNotifications.size(), 39u);
    // Nothing has fired yet, so no message is marked as the last one shown and -1 stands in the
    // record.
    EXPECT_EQ(stored.TargetMessageId, -1);
    // Slot 7 of five definitions carries message 7 % 5 = 2. The record keeps this index and not
    // the text.
    EXPECT_EQ(stored.ScheduledNotifications[7].MessageId, 2);
    // The record stores the time in a binary form, which must come back to the very moment handed
    // to the platform.
    EXPECT_EQ(ScheduledNotification::FromBinary(stored.ScheduledNotifications[7].FireTime),
              script->Scheduled[7].ScheduledTime());
    EXPECT_EQ(stored.AppOpenedHourCounter.CountOf(9), 1) << "the local hour is counted, not the UTC one";
    EXPECT_EQ(stored.AppOpenedHourCounter.CountOf(7), 0);
    EXPECT_TRUE(CrashLogHas("Scheduled notifications: 39"));
}

TEST_F(LocalNotificationsTest, AFocusLossAlonePutsTheRecordOnDisk) {
    // The saver is created before the module starts; the test itself never asks for a save.
    DataCacheSaver::CreateOrIgnore();
    Start(5);
    LoseFocus();
    Restart();  // the store reopened from the file, as after a crash
    EXPECT_EQ(Stored().ScheduledNotifications.size(), 39u);
}

// Rebuilds started in earlier runs at one hour; the next run's hour then.
struct PreferredHourCase {
    const char* Name;
    std::vector<std::pair<int, int>> Counter;  // in entry order
    int RunHour;
    int ExpectedHour;  // -1: the random fixed hours
};

// Inherits the whole fixture, so each case runs with its own store, clock and script.
class PreferredHourTest : public LocalNotificationsTest, public ::testing::WithParamInterface<PreferredHourCase> {};

TEST_P(PreferredHourTest, PlacesTheSeriesAtTheLearnedHour) {
    const auto& param = GetParam();
    LocalNotifications::Data seeded;
    for (const auto& [hour, count] : param.Counter) seeded.AppOpenedHourCounter.Set(hour, count);
    // The record has to be in the store before Start, because the module loads it while
    // initializing.
    DataCache::SaveData(LocalNotifications::DataSaveId, seeded);
    now = Local(2026, 3, 10, param.RunHour, 15);
    auto& module = Start(5);
    LoseFocus();
    // The hour is read after the focus loss, when this run has been added to the counter.
    EXPECT_EQ(module.PreferredHour(), param.ExpectedHour);
    ASSERT_EQ(script->Scheduled.size(), 39u);
    for (const auto& n : script->Scheduled) {
        if (param.ExpectedHour >= 0)
            EXPECT_EQ(n.ScheduledTime().ToCivil().Hour, param.ExpectedHour);
        else
            EXPECT_THAT(n.ScheduledTime().ToCivil().Hour, ::testing::AnyOf(13, 19, 20));
    }
}

// This run adds one at its own hour before the choice is made. {21,5} becomes 6 and is enough,
// while {21,4} becomes 5 and is not. With {8,6} and {22,5} both reach 6 and the earlier entry, 8,
// wins; with {22,6} the later entry reaches 7 and beats it.
INSTANTIATE_TEST_SUITE_P(Cases, PreferredHourTest,
                         ::testing::Values(PreferredHourCase{"SixthRebuildInOneHour", {{21, 5}}, 21, 21},
                                           PreferredHourCase{"FifthIsNotEnough", {{21, 4}}, 21, -1},
                                           PreferredHourCase{"TieGoesToTheFirstEntered", {{8, 6}, {22, 5}}, 22, 8},
                                           PreferredHourCase{"ALaterLargerCountWins", {{8, 6}, {22, 6}}, 22, 22}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LocalNotificationsTest, CustomNotificationsMergeAndTheCapKeepsTheEarliest) {
    auto& module = Start(5);
    // The customs fire 1 to 30 hours from now, and with the 39 generated ones they make 69. The
    // cap of 64 drops the five latest, all of them generated, which leaves 34 to record.
    for (int i = 0; i < 30; ++i)
        module.ScheduleNotification(100 + i, "custom", 3'600.0 * (i + 1), "", "");
    LoseFocus();
    ASSERT_EQ(script->Scheduled.size(), 64u);
    // The first custom is due at 10:30 today, while the generated series starts tomorrow.
    EXPECT_EQ(script->Scheduled.front().Id(), 100) << "customs within the day come first";
    int customs = 0;
    // The comparison adds 1 for each id in the custom range and 0 for the rest.
    for (const auto& n : script->Scheduled) customs += n.Id() >= LocalNotifications::CustomNotificationStartId;
    EXPECT_EQ(customs, 30);
    EXPECT_EQ(Stored().ScheduledNotifications.size(), 34u) << "only generated ones are recorded";
    EXPECT_TRUE(std::is_sorted(script->Scheduled.begin(), script->Scheduled.end(), [](const auto& a, const auto& b) {
        return a.ScheduledTime() < b.ScheduledTime();
    }));
    EXPECT_TRUE(Logged(log_, Platform::LogLevel::Warning,
                       "Max notification count was exceeded, amount of notifications: 69"));
}

TEST_F(LocalNotificationsTest, ACustomIdBelowTheSlotsIsNotRecordedAsAGeneratedOne) {
    auto& module = Start(0);
    // Id 3 lies within the 0 to 38 used by generated slots, so an id alone could be taken for a
    // generated one.
    module.ScheduleNotification(3, "custom", 60, "", "");
    LoseFocus();
    ASSERT_EQ(script->Scheduled.size(), 1u);
    EXPECT_TRUE(Stored().ScheduledNotifications.empty()) << "no definitions: nothing generated, nothing recorded";
}

TEST_F(LocalNotificationsTest, ASecondFocusLossRebuildsOnlyAfterACustomNotification) {
    auto& module = Start(5);
    LoseFocus();
    LoseFocus();
    // The first loss built the schedule and the second found nothing new, so the platform was
    // cleared only once.
    EXPECT_EQ(script->Unschedules, 1);
    module.ScheduleNotification(50, "back soon", 600, "", "");
    LoseFocus();
    EXPECT_EQ(script->Unschedules, 2);
    // The rebuild produces the 39 generated ones again and adds the custom one, which is due in
    // ten minutes and therefore comes first.
    EXPECT_EQ(script->Scheduled.size(), 40u);
    EXPECT_EQ(script->Scheduled.front().Id(), 50);
}

TEST_F(LocalNotificationsTest, WithoutPermissionNothingIsCancelledOrScheduled) {
    script->Status = PermissionStatusType::Denied;
    Start(5);
    LoseFocus();
    // The cancel is skipped as well as the scheduling, so without permission anything the platform
    // already holds is left alone.
    EXPECT_EQ(script->Unschedules, 0);
    EXPECT_EQ(script->ScheduleCalls, 0);
}

TEST_F(LocalNotificationsTest, RotationContinuesAfterTheLastFiredMessageOverTwoRebuilds) {
    Start(5);
    LoseFocus();
    // A copy, because the rebuild after the restart replaces what the script holds.
    const auto firstSeries = script->Scheduled;
    // Slots 0 to 6 have fired (slot 6 is on day 13 and carries message 1).
    now = firstSeries[6].ScheduledTime().AddSeconds(60);
    auto& module = Restart(5);
    LoseFocus();
    // The last fired slot was 6, and 6 % 5 is message 1. The next series therefore starts at
    // message 2 and does not go back to 0.
    EXPECT_EQ(module.SavedData().TargetMessageId, 1);
    ASSERT_EQ(script->Scheduled.size(), 39u);
    EXPECT_EQ(script->Scheduled[0].Body(), "message 2");
    EXPECT_EQ(script->Scheduled[1].Body(), "message 3");
}

TEST_F(LocalNotificationsTest, AStoredTargetOutsideTheDefinitionsStartsAtTheFirst) {
    // 4 is the last valid index, so its successor wraps to 0. 57 and -9 lie outside the five
    // definitions, and adding one to the largest int would overflow, so the range has to be
    // checked before the step.
    for (int target : {4, 57, -9, std::numeric_limits<std::int32_t>::max()}) {
        LocalNotifications::Data seeded;
        seeded.TargetMessageId = target;
        DataCache::SaveData(LocalNotifications::DataSaveId, seeded);
        // The script survives the restart, so without this the notifications of the previous
        // target could satisfy the checks.
        script->Scheduled.clear();
        Restart(5);
        LoseFocus();
        ASSERT_FALSE(script->Scheduled.empty());
        EXPECT_EQ(script->Scheduled[0].Body(), "message 0") << target;
    }
}

TEST_F(LocalNotificationsTest, APlatformRefusingTheTenthRecordsOnlyWhatItTook) {
    // The first nine calls succeed and the tenth fails. Nothing after it is scheduled, so the
    // record, the report and the crash log all have to say nine.
    script->FailScheduleFrom = 10;
    Start(5);
    LoseFocus();
    EXPECT_EQ(script->Scheduled.size(), 9u);
    EXPECT_EQ(Stored().ScheduledNotifications.size(), 9u);
    EXPECT_THAT(NonFatals(), ::testing::Contains(HasSubstr("Failed to schedule, 9 out of 39 notifications were scheduled")));
    EXPECT_TRUE(CrashLogHas("Scheduled notifications: 9"));
}

TEST_F(LocalNotificationsTest, AFailingPlatformGivesTheNeutralResults) {
    auto& module = Start(5);
    // Set after Start, so initialization succeeds and only the later calls meet the failure. Each
    // one must return its empty value or simply come back, with a non-fatal report in place of an
    // exception.
    script->FailEverything = true;
    EXPECT_FALSE(module.HasPermission());
    EXPECT_TRUE(module.GetScheduledNotifications().empty());
    EXPECT_EQ(module.GetNextNotification(), "");
    module.RemoveDeliveredNotifications();
    module.SendTestNotification(5);
    module.ClearScheduledNotifications();
    LoseFocus();
    for (const char* message : {"Couldn't get the notification permission status", "Couldn't get scheduled notifications",
                                "Couldn't remove delivered notifications", "Couldn't send a test notification",
                                "Couldn't clear scheduled notifications"})
        EXPECT_THAT(NonFatals(), ::testing::Contains(HasSubstr(message)));
    // Failed platform calls do not take the module out of service.
    EXPECT_EQ(module.Status(), ModuleStatus::Ready);
}

TEST_F(LocalNotificationsTest, OpenedByANotificationCountsAndRemovesTheDelivered) {
    // Filled in before Start, because the module looks for the opening notification while it
    // initializes.
    script->LastReceived.emplace(4, "Hearts", "message 4", DateTime(), "", "");
    auto& module = Start(5);
    EXPECT_TRUE(module.WasAppOpenedByNotification());
    // The count is in the store straight after Start, with no focus loss needed to save it.
    EXPECT_EQ(Stored().CountOfOpenAppByNotification, 1);
    EXPECT_EQ(script->RemovedDelivered, 2) << "at start and for the opening";
    EXPECT_TRUE(CrashLogHas("App has been opened by notification. Total count is 1"));
}

TEST_F(LocalNotificationsTest, ATestNotificationIsNotRecorded) {
    auto& module = Start(5);
    module.SendTestNotification(10);
    ASSERT_EQ(script->Scheduled.size(), 1u);
    EXPECT_EQ(script->Scheduled[0].Body(), "Test notification");
    // The test notification uses id 0, the same as generated slot 0, so the record must not be
    // derived from what the platform holds.
    EXPECT_EQ(script->Scheduled[0].Id(), 0);
    EXPECT_EQ(script->Scheduled[0].ScheduledTime(), now.AddSeconds(10));
    EXPECT_TRUE(module.SavedData().ScheduledNotifications.empty());
}

TEST_F(LocalNotificationsTest, ClearDataLeavesADefaultRecordAndNothingScheduled) {
    auto& module = Start(5);
    LoseFocus();
    module.ClearData();
    EXPECT_TRUE(script->Scheduled.empty());
    EXPECT_EQ(Stored(), LocalNotifications::Data{});
    // Stored also returns a default for a missing record, so this line is what proves that one was
    // written.
    EXPECT_TRUE(DataCache::HasData(LocalNotifications::DataSaveId));
}

TEST_F(LocalNotificationsTest, TheDebugTextsListTheUpcomingOnes) {
    auto& module = Start(5);
    // Before the first focus loss no schedule exists, and the text is empty.
    EXPECT_EQ(module.GetNextNotification(), "");
    LoseFocus();
    EXPECT_THAT(module.GetNextNotification(), HasSubstr("2026-03-11"));
    EXPECT_THAT(module.GetNextNotification(), HasSubstr("\nmessage 0"));
    // Slot 1 carries message 1 and falls on day 3, which is 13 March.
    EXPECT_THAT(module.GetScheduledString(), HasSubstr("message 1\nDate: 2026-03-13 "));
    // Positions count from 1 and ids from 0, so the last of the 39 is position 39 with id 38.
    EXPECT_THAT(module.GetScheduledString(), HasSubstr("Position: 39\nId: 38\n\n"));
}

// The permission routine: what the answer leads to.
TEST_F(LocalNotificationsTest, ThePermissionRoutineRunsOnlyWhenNeverAsked) {
    script->Status = PermissionStatusType::Allowed;
    Start(5);
    // A permission already given leaves nothing to ask, so no request reaches the platform.
    EXPECT_EQ(script->Requests, 0);
    EXPECT_FALSE(Logged(log_, Platform::LogLevel::Info, "Requested notification permission finished"));
}

TEST_F(LocalNotificationsTest, APermissionAnswerIsLoggedAndACancelledOneIsSilent) {
    script->Status = PermissionStatusType::NotRequested;
    // Creates a request the test answers itself. It has to exist before Start, which makes the
    // request.
    script->PendingAnswer.emplace();
    Start(5);
    EXPECT_EQ(script->Requests, 1);
    script->PendingAnswer->TrySetResult(true);
    // The answer is handled during a frame, so nothing is logged until this one has run.
    Frame();
    EXPECT_TRUE(Logged(log_, Platform::LogLevel::Info, "Requested notification permission finished, given: True"));

    // A completed request cannot be answered a second time, so the restart needs a new one.
    script->PendingAnswer.emplace();
    Restart(5);
    script->PendingAnswer->TrySetCanceled();
    Frame();
    for (const auto& entry : log_.Take()) EXPECT_THAT(entry.Message, ::testing::Not(HasSubstr("finished")));
    EXPECT_THAT(NonFatals(), ::testing::Not(::testing::Contains(HasSubstr("permission request failed"))));
}

// A series keeps its local wall-clock hour across a daylight-saving change.
TEST_F(LocalNotificationsTest, DaylightSavingKeepsTheLocalHour) {
    // The fixture's fixed offset is removed so that the zone below decides the local time.
    DateTime::SetLocalOffset(std::nullopt);
    const DateTime change = DateTime::FromCivil(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc);
    // One hour ahead of UTC until 01:00 UTC on 29 March and two hours from then on, so a series
    // that starts on 11 March has the change within it.
    DateTime::SetLocalZone([change](const DateTime& utc) {
        return utc < change ? std::chrono::seconds(3600) : std::chrono::seconds(7200);
    });
    LocalNotifications::Data seeded;
    // Nine openings at 19 outweigh the single one this run adds at 9, so the whole series is
    // placed at 19.
    seeded.AppOpenedHourCounter.Set(19, 9);
    DataCache::SaveData(LocalNotifications::DataSaveId, seeded);
    auto& module = Start(5);
    LoseFocus();
    ASSERT_EQ(script->Scheduled.size(), 39u);
    const auto& afterChange = script->Scheduled.back();
    EXPECT_EQ(afterChange.ScheduledTime().ToCivil().Hour, 19);
    // The last slot is on day 77, 26 May, where 19:00 local is 17:00 UTC. The first, before the
    // change, is at 18:00 UTC. Adding whole days of seconds would have moved the local hour
    // instead.
    EXPECT_EQ(afterChange.ScheduledTime().ToUniversalTime().ToCivil().Hour, 17);
    EXPECT_EQ(script->Scheduled.front().ScheduledTime().ToUniversalTime().ToCivil().Hour, 18);
    const auto stored = module.SavedData().ScheduledNotifications.back();
    EXPECT_EQ(ScheduledNotification::FromBinary(stored.FireTime).ToCivil().Hour, 19);
}

// --- Loading and importing the record

TEST_F(LocalNotificationsTest, TheOldRecordImportsOnceAndIsWrittenBeforeItsKeyGoes) {
    DataCache::SaveString(NotificationDataMigrator::OldDataKey,
                          R"({"AppOpenedHourCounter":[{"Key":20,"Value":3}],"scheduledNotifications":[)"
                          R"({"requestId":0,"messageId":2,"largeIconId":"","iconId":"","time":"2026-03-11T13:05:00.0000000+02:00"}],)"
                          R"("targetMessageId":1,"roundsPlayed":12,"countOfOpenAppByNotification":4,"wasConfirmationAsked":true})");
    auto& module = Start(5);
    // Taken by value, because it is compared again after Restart has ended the world this module
    // lives in.
    const auto data = module.SavedData();
    EXPECT_EQ(data.TargetMessageId, 1);
    EXPECT_EQ(data.CountOfOpenAppByNotification, 4);
    EXPECT_EQ(data.AppOpenedHourCounter.CountOf(20), 3);
    ASSERT_EQ(data.ScheduledNotifications.size(), 1u);
    EXPECT_EQ(data.ScheduledNotifications[0].MessageId, 2);
    EXPECT_EQ(ScheduledNotification::FromBinary(data.ScheduledNotifications[0].FireTime), Local(2026, 3, 11, 13, 5));
    // With the old key gone the next start has nothing to import, so it cannot overwrite newer
    // data with the old record.
    EXPECT_FALSE(DataCache::HasData(NotificationDataMigrator::OldDataKey));
    EXPECT_EQ(Stored(), data) << "on the store already, not only at the next save";

    auto& again = Restart(5);
    EXPECT_EQ(again.SavedData(), data);
}

TEST_F(LocalNotificationsTest, AnOldRecordWhoseScheduleDoesNotReadKeepsItsCounters) {
    DataCache::SaveString(NotificationDataMigrator::OldDataKey,
                          R"({"AppOpenedHourCounter":[{"Key":19,"Value":7}],"scheduledNotifications":"broken",)"
                          R"("targetMessageId":3,"countOfOpenAppByNotification":5})");
    auto& module = Start(5);
    // The schedule is a string where a list belongs, and only that member is dropped. Each counter
    // still arrives with its stored value.
    const auto& data = module.SavedData();
    EXPECT_EQ(data.AppOpenedHourCounter.CountOf(19), 7);
    EXPECT_EQ(data.TargetMessageId, 3);
    EXPECT_EQ(data.CountOfOpenAppByNotification, 5);
    EXPECT_TRUE(data.ScheduledNotifications.empty());
    EXPECT_TRUE(CrashLogHas("LN data fixed when deserializing"));
}

TEST_F(LocalNotificationsTest, UnreadableRecordsAreKeptAsideAndAFreshOneUsed) {
    struct Case {
        std::string_view Key;
        const char* Text;
    };
    // Three ways to be unreadable: text that is not JSON, a member of the wrong type, and a
    // counter key that is not a number. Both the old and the current key are covered.
    for (const Case& c : {Case{NotificationDataMigrator::OldDataKey, "{not json"},
                          Case{LocalNotifications::DataSaveId, R"({"TargetMessageId":"seven"})"},
                          Case{LocalNotifications::DataSaveId, R"({"AppOpenedHourCounter":{"noon":3}})"}}) {
        DataCache::SaveString(c.Key, c.Text);
        auto& module = Restart(5);
        EXPECT_EQ(module.SavedData(), LocalNotifications::Data{}) << c.Text;
        // The original text is kept under the key with "_corrupt" appended, unchanged.
        EXPECT_EQ(DataCache::LoadString(std::string(c.Key) + "_corrupt"), c.Text);
        EXPECT_FALSE(log_.Errors().empty());
        // Removes whatever is now under the key, so the next case starts without it.
        DataCache::RemoveData(c.Key);
    }
}

TEST_F(LocalNotificationsTest, TheHourCounterReadsBothFormsAndStopsAtTheLargestInt) {
    // The object form uses the hour as key. 40 is no hour of the day and is dropped, while the
    // other entries keep the order of the text.
    const auto record = DataCache::Deserialize<LocalNotifications::Data>(
        R"({"AppOpenedHourCounter":{"13":2,"40":9,"7":2147483647}})");
    EXPECT_THAT(record.AppOpenedHourCounter.Entries(),
                ElementsAre(std::pair<std::int32_t, std::int32_t>{13, 2}, std::pair<std::int32_t, std::int32_t>{7, 2147483647}));
    // Incremented on a copy, so that the record compared at the end stays as it was read.
    auto counter = record.AppOpenedHourCounter;
    counter.Increment(7);
    // Another increment at the largest int leaves the value as it is; a plain addition would
    // overflow, which is undefined for signed integers.
    EXPECT_EQ(counter.CountOf(7), 2147483647);
    const auto back = DataCache::Deserialize<LocalNotifications::Data>(DataCache::Serialize(record));
    EXPECT_EQ(back, record);
}

}  // namespace
