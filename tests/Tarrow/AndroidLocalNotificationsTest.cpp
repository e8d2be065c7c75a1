// The notifications module on its Android platform against the desktop's Android side: the
// notifications package, the permission request (answered by the test) and the helper class, with a
// fresh store, the device clock set by the test and a fixed local offset.
#include <gmock/gmock.h>

#include "AndroidFixture.h"
#include "LogSearch.h"
#include "TempFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotifications.h"
#include "Tarrow/Modules/LocalNotifications/QvLocalNotificationsHelper.h"
#include "platform/PreferenceStore.h"

namespace {

using namespace Tarrow;
using namespace Tarrow::Modules::LocalNotifications;
using Platform::NotificationPermission;
using Answer = Platform::Android::AndroidPermissions::Answer;

// The calendar counts in ticks and the notifications package in milliseconds since the Unix epoch,
// so this factor links the two clocks.
constexpr std::int64_t kTicksPerMs = DateTime::kTicksPerSecond / 1000;

// Ties the module, the device's notifications package and the calendar to one settable time, and
// can end and start the app again on the same store and device.
class AndroidLocalNotificationsTest : public AndroidFixture {
protected:
    AndroidLocalNotificationsTest() {
        OpenStore();
        // The module finds the device's services through the locator, so they have to be
        // registered before Start().
        ServiceLocator<Platform::Android::AndroidNotificationCenter>::SetInstance(android.SharedNotifications());
        ServiceLocator<Platform::Android::AndroidPermissions>::SetInstance(android.SharedPermissions());
        // A fixed offset makes the local day the same on every machine, which the once-a-day rule
        // depends on.
        DateTime::SetLocalOffset(std::chrono::hours(1));
        // The function reads now at each call, so a test moves time just by assigning to it. The
        // package's clock below uses the same value and cannot drift apart from the calendar.
        DateTime::SetUtcClock([this] { return now.ToUniversalTime(); });
        android.Notifications().SetClock([this] {
            return (now.ToUniversalTime().Ticks() - DateTime::kUnixEpochTicks) / kTicksPerMs;
        });
        definitions = {{LocalizationString{"Come back"}, "", ""}, {LocalizationString{"A new deal"}, "", ""}};
    }
    ~AndroidLocalNotificationsTest() override {
        // The order counts: pending Java callbacks finish first, then the world goes, then the
        // work they queued for the main thread is drained.
        android.CallbackThread().WaitIdle();
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        ServiceLocator<Platform::Android::AndroidNotificationCenter>::SetInstance(nullptr);
        ServiceLocator<Platform::Android::AndroidPermissions>::SetInstance(nullptr);
        // Releases the store before the folder member is destroyed, since its database file lies
        // in that folder.
        ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        QvLocalNotificationsHelper::ReleaseJavaClass();
        AndroidLocalNotificationUtils::ResetApiLevel();
        // The clock function holds a pointer to this fixture, which would dangle in the next test.
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset(std::nullopt);
    }

    void OpenStore() {
        // Lets go of the old store first. Otherwise the new one would open the same file while the
        // old one still had it open.
        ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(folder.Path() + "/prefs.sqlite3"));
    }
    LocalNotifications& Start(bool manually = false) {
        auto& module = *LocalNotifications::Instance();
        // A fixed seed, set before Initialize(), keeps the module's random choices the same in
        // every run.
        module.SetRandomSeed(3);
        module.Initialize(manually, "Hearts", &definitions);
        return module;
    }
    // A new run of the app: a new world on the same store (flushed) and the same device.
    LocalNotifications& Restart(bool manually = false) {
        // Only what has been written out can reach the next run, so the store is saved before the
        // old world is destroyed and the file opened again.
        DataCache::Storage().Save();
        android.CallbackThread().WaitIdle();
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        auto ownedClock = std::make_unique<Engine::ManualClock>();
        // The plain pointer is taken before ownership moves into the world. It stays valid for as
        // long as that world lives.
        clock = ownedClock.get();
        world = std::make_unique<Engine::World>(std::move(ownedClock));
        // The declination manager was part of the old world, so it is created again and given the
        // same settings before the module starts.
        configuration =
            &world->CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
        configuration->Android = declination;
        OpenStore();
        // The API level is remembered between calls, so a test that changes SdkLevel would
        // otherwise still get the earlier one.
        AndroidLocalNotificationUtils::ResetApiLevel();
        return Start(manually);
    }
    // The end-of-round panel shows: the distraction queue runs once.
    void EndOfRound() { EventManager::Instance().EmitOnCanDistractUser(); }
    // The Java side delivers its answer and the main loop resumes the waiting routine.
    void Deliver() {
        // The answer arrives on another thread. Waiting for it first makes sure that this one
        // frame already finds it.
        android.CallbackThread().WaitIdle();
        Frame();
    }
    AndroidLocalNotificationsPlatform& ThePlatform(LocalNotifications& module) {
        return dynamic_cast<AndroidLocalNotificationsPlatform&>(*module.Platform());
    }
    // One waiting entry means that the permission question still counts rounds, and none that
    // there is nothing to ask or that it has been asked.
    size_t Queued() const { return EventManager::Instance().DistractionsHandler().Count(); }
    bool ChannelRegistered() {
        for (const auto& channel : android.Notifications().Channels())
            if (channel.Id == "game_channel0") return true;
        return false;
    }

    LogCapture log_;
    TempFolder folder;
    // Early evening local time, so an hour later is still the same day, while six hours later is
    // the next.
    DateTime now = DateTime::FromCivil(2026, 5, 4, 18, 0, 0, DateTimeKind::Local);
    std::vector<LocalizedNotificationDefinition> definitions;
    AppDeclinationAndroid declination;
};

TEST_F(AndroidLocalNotificationsTest, BelowAndroid13TheSwitchDecidesAndNothingIsAsked) {
    for (bool enabled : {true, false}) {
        // Android 13 is API level 33, so 32 is the last level without a notification permission to
        // request.
        profile->SdkLevel = 32;
        profile->NotificationsEnabled = enabled;
        // A restart rather than a plain start, so that the second pass reads the changed profile
        // afresh.
        auto& module = Restart();
        EXPECT_EQ(module.Platform()->PermissionStatus(), enabled ? PermissionStatus::Allowed : PermissionStatus::Denied);
        // Holds in both passes: the channel is registered even when notifications are switched
        // off.
        EXPECT_TRUE(ChannelRegistered()) << "the channel is registered at start";
        EXPECT_EQ(Queued(), 0u);
        EXPECT_EQ(android.Permissions().QuestionsShown(), 0);
    }
}

TEST_F(AndroidLocalNotificationsTest, TheSeventhEndOfRoundAsksAndTheCountSurvivesARestart) {
    // A value left under this key must not influence the result. It is removed at start, and the
    // status is then NotRequested.
    DataCache::Storage().SetString(AndroidLocalNotificationUtils::PermissionStatusPrefsKey, "1");
    auto& module = Start();
    EXPECT_FALSE(DataCache::HasData(AndroidLocalNotificationUtils::PermissionStatusPrefsKey)) << "deleted at start";
    EXPECT_EQ(module.Platform()->PermissionStatus(), PermissionStatus::NotRequested);
    EXPECT_FALSE(ChannelRegistered());
    ASSERT_EQ(Queued(), 1u);
    for (int i = 0; i < 4; ++i) EndOfRound();
    // Four rounds before the restart and two after it make 6, which is still one short of asking.
    Restart();
    EndOfRound();
    EndOfRound();
    EXPECT_EQ(DataCache::GetInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey), 6);
    EXPECT_EQ(android.Permissions().QuestionsShown(), 0);
    EndOfRound();
    EXPECT_EQ(android.Permissions().QuestionsShown(), 1) << "the seventh";
    EXPECT_TRUE(android.Permissions().HasPendingRequest());
    // Once the question has been shown, the entry leaves the queue, so further rounds are not
    // counted in this run.
    EXPECT_EQ(Queued(), 0u);
    // The time of the request is stored in local ticks, the basis for the limit of one request a
    // day.
    EXPECT_EQ(DataCache::GetLong(AndroidLocalNotificationsPlatform::LastRequestDateTimeKey), now.Ticks());
}

TEST_F(AndroidLocalNotificationsTest, AtMostOneRequestADayAcrossRestarts) {
    // Six rounds counted in advance make the next one the seventh, which asks.
    DataCache::SaveInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey, 6);
    Start();
    EndOfRound();
    ASSERT_EQ(android.Permissions().QuestionsShown(), 1);
    // Killed with the question open: still never answered, so the next run asks again, but not today.
    now = now.AddSeconds(3'600);
    Restart();
    // With no answer given, the status is still NotRequested and the entry is queued again. The
    // saved request time is all that holds the question back.
    ASSERT_EQ(Queued(), 1u);
    EndOfRound();
    EXPECT_EQ(android.Permissions().QuestionsShown(), 1);
    // Only about six hours after the first request, so the rule goes by calendar day and not by 24
    // hours. With the offset of one hour it is still 23:05 on 4 May in UTC, so the local date
    // decides.
    now = DateTime::FromCivil(2026, 5, 5, 0, 5, 0, DateTimeKind::Local);
    EndOfRound();
    EXPECT_EQ(android.Permissions().QuestionsShown(), 2) << "a new local day";
}

TEST_F(AndroidLocalNotificationsTest, AllowingRegistersTheChannelAndTheFocusLossSchedules) {
    DataCache::SaveInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey, 6);
    auto& module = Start();
    EndOfRound();
    android.Permissions().AnswerPending(Answer::Allow);
    Deliver();
    EXPECT_TRUE(ChannelRegistered());
    EXPECT_TRUE(Logged(log_, Platform::LogLevel::Info, "Requested notification permission finished, given: True"));
    EXPECT_TRUE(module.HasPermission());
    // Leaving the app is what fills the schedule. Nothing in this test schedules by hand.
    world->PostAppEvent(Engine::AppEvent::FocusLost);
    Frame();
    const auto saved = android.Notifications().SavedNotifications();
    // Stops here if too few were saved, because the checks below index into the list.
    ASSERT_EQ(saved.size(), 39u);
    EXPECT_EQ(saved[0].Channel, "game_channel0");
    EXPECT_EQ(saved[0].Notification.Title, "Hearts");
    EXPECT_EQ(saved[1].Notification.Text, "A new deal");
    // The module's own list is as long as the package's, so each saved notification can be read
    // back.
    EXPECT_EQ(module.GetScheduledNotifications().size(), 39u);
}

TEST_F(AndroidLocalNotificationsTest, ADenialLeavesDeniedAndALaterRunAsksNoMore) {
    DataCache::SaveInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey, 6);
    Start();
    EndOfRound();
    android.Permissions().AnswerPending(Answer::Deny);
    Deliver();
    EXPECT_TRUE(Logged(log_, Platform::LogLevel::Info, "Requested notification permission finished, given: False"));
    auto& module = Restart();
    EXPECT_EQ(module.Platform()->PermissionStatus(), PermissionStatus::Denied);
    // Android recommends a rationale after a first denial. That is how a later run tells Denied
    // from NotRequested.
    EXPECT_TRUE(QvLocalNotificationsHelper::ShouldShowRequestPermissionRationale());
    EXPECT_EQ(Queued(), 0u);
}

TEST_F(AndroidLocalNotificationsTest, ADenialForGoodCancelsTheAnswerSilently) {
    profile->NotificationPermissionState = NotificationPermission::DeclinedForGood;
    DataCache::SaveInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey, 6);
    auto& module = Start();
    // After a final denial Android no longer recommends a rationale, just as before the first
    // request, so the two cases look alike and the module asks once more.
    EXPECT_EQ(module.Platform()->PermissionStatus(), PermissionStatus::NotRequested) << "looks never asked";
    EndOfRound();
    // No AnswerPending() is needed, since no dialog opens and the answer is already on its way.
    Deliver();
    EXPECT_EQ(android.Permissions().QuestionsShown(), 0) << "Android answers at once";
    EXPECT_FALSE(Logged(log_, Platform::LogLevel::Info, "Requested notification permission finished"));
    EXPECT_FALSE(ChannelRegistered());
}

TEST_F(AndroidLocalNotificationsTest, ManualHandlingCountsTheGamesTriggers) {
    auto& module = Start(true);
    // With manual handling nothing enters the distraction queue, so TriggerEvent() takes the place
    // of the end of a round and counts to the same seven.
    EXPECT_EQ(Queued(), 0u);
    EXPECT_TRUE(module.Platform()->IsHandledManually());
    for (int i = 0; i < 6; ++i) module.TriggerEvent();
    EXPECT_EQ(android.Permissions().QuestionsShown(), 0);
    module.TriggerEvent();
    EXPECT_EQ(android.Permissions().QuestionsShown(), 1);
    android.Permissions().AnswerPending(Answer::Allow);
    Deliver();
    // Part of the message is enough for the search.
    EXPECT_TRUE(Logged(log_, Platform::LogLevel::Info, "given: True"));
    module.TriggerEvent();
    EXPECT_EQ(android.Permissions().QuestionsShown(), 1) << "not twice in a day";

    auto& automatic = Restart(false);
    // Under automatic handling a manual trigger is reported as an error.
    automatic.TriggerEvent();
    EXPECT_TRUE(Logged(log_, Platform::LogLevel::Error,
                       "Notifications popup set to be handled automatically, but event triggered manually."));
}

TEST_F(AndroidLocalNotificationsTest, IconsTheDeclinationDoesNotNameFallBackToTheDefaults) {
    declination.NotificationsIcons.resize(1);
    declination.NotificationsIcons[0].Id = "small_star";
    declination.LargeNotificationsIcons.resize(1);
    declination.LargeNotificationsIcons[0].Id = "large_star";
    // Assigned again because the manager got its settings earlier, and before Start() so that the
    // module sees the icons.
    configuration->Android = declination;
    profile->NotificationPermissionState = NotificationPermission::Granted;
    auto& module = Start();
    struct Case {
        std::string Small, Large, ExpectedSmall, ExpectedLarge;
    };
    // The second case differs from a known icon only in its capital letter, so names are matched
    // with exact case. An empty name falls back just like an unknown one.
    const std::vector<Case> cases = {{"small_star", "large_star", "small_star", "large_star"},
                                     {"Small_star", "unknown", "app_notification_icon_small", "app_notification_icon_large"},
                                     {"", "", "app_notification_icon_small", "app_notification_icon_large"}};
    for (const auto& c : cases) module.ScheduleNotification(40, "x", 60, c.Small, c.Large);
    module.ScheduleNotifications();
    const auto saved = android.Notifications().SavedNotifications();
    // The three scheduled by hand come first and in order. The module may add its own after them,
    // hence "at least".
    ASSERT_GE(saved.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(saved[i].Notification.SmallIcon, cases[i].ExpectedSmall) << i;
        EXPECT_EQ(saved[i].Notification.LargeIcon, cases[i].ExpectedLarge) << i;
    }
}

TEST_F(AndroidLocalNotificationsTest, PastIntentsAreNotListedAndTheRestGoByTime) {
    profile->NotificationPermissionState = NotificationPermission::Granted;
    auto& module = Start();
    // The same conversion as in the fixture's clock, so the times below are comparable with the
    // device's now.
    const auto ms = [](const DateTime& local) {
        return (local.ToUniversalTime().Ticks() - DateTime::kUnixEpochTicks) / kTicksPerMs;
    };
    // These go straight to the package, past the module and deliberately out of time order, so
    // that filtering and sorting on reading are both visible.
    auto& package = android.Notifications();
    package.SendNotification({"T", "late", "", "", ms(now.AddSeconds(7'200))}, "game_channel0");
    package.SendNotification({"T", "past", "", "", ms(now.AddSeconds(-60))}, "game_channel0");
    package.SendNotification({"T", "soon", "", "", ms(now.AddSeconds(600))}, "game_channel0");
    package.SendNotification({"T", "off the calendar", "", "", std::numeric_limits<std::int64_t>::max()}, "game_channel0");
    const auto future = module.GetScheduledNotifications();
    // Two of four remain. One lies a minute in the past, and the largest 64-bit value in
    // milliseconds is beyond what a calendar date can hold.
    ASSERT_EQ(future.size(), 2u);
    EXPECT_EQ(future[0].Body(), "soon");
    // The time survives the way to milliseconds and back to local time exactly.
    EXPECT_EQ(future[0].ScheduledTime(), now.AddSeconds(600));
    EXPECT_EQ(future[1].Body(), "late");
}

TEST_F(AndroidLocalNotificationsTest, TheOpeningIntentCountsAsOpenedByANotification) {
    profile->NotificationPermissionState = NotificationPermission::Granted;
    // Set before Start(), because the module looks at the opening intent while it starts.
    android.Notifications().SetLastNotificationIntent(
        Platform::Android::AndroidNotificationIntentData{12, "game_channel0", {"Hearts", "Come back", "s", "l", 0}});
    auto& module = Start();
    const auto last = module.LastReceivedNotification();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Id(), 12);
    EXPECT_EQ(last->Body(), "Come back");
    // A fire time of 0 is read as no time at all and gives the default DateTime, not the start of
    // 1970.
    EXPECT_EQ(last->ScheduledTime(), DateTime());
    EXPECT_EQ(module.SavedData().CountOfOpenAppByNotification, 1);
}

}  // namespace
