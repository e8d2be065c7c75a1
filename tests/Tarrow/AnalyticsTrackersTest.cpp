// The automatic trackers: launches and their milestones, focused play time, minimise and resume, and
// the remote-configuration variant.
#include "AnalyticsFixture.h"
#include "Tarrow/Events/EventManager.h"
#include "platform/DeviceProfile.h"

namespace {

using Tarrow::Analytics;
using namespace Tarrow::AnalyticsSystem;

// Drives the trackers through frames, fetches and app events, then compares the journal of the SDK
// calls with the counters, both in memory and as saved.
class AnalyticsTrackersTest : public AnalyticsFixture {
protected:
    // Keeps the events that start with the prefix, in their order. A rendered event is its name, a
    // space and its parameters, so the prefix "qv_app_launch " with the space matches the launch
    // event but not "qv_app_launch_internet_wifi".
    static std::vector<std::string> Only(const std::vector<std::string>& events, std::string_view prefix) {
        std::vector<std::string> kept;
        for (const auto& event : events)
            if (event.rfind(prefix, 0) == 0) kept.push_back(event);
        return kept;
    }
    // FirstLaunch is false, so a test that sets these counters starts as a returning installation.
    static Data Counters(std::int32_t launches, std::int64_t seconds) {
        Data data;
        data.FirstLaunch = false;
        data.LaunchNumber = launches;
        data.PlayedSeconds = seconds;
        return data;
    }
    // The prefix also covers qv_app_minimize and qv_app_resume, so this fits tests that don't send
    // the app to the background.
    std::vector<std::string> Launches() const { return Only(FirebaseEvents(), "qv_app_"); }
    // Whole-second frames with the app in focus.
    void Play(int seconds) {
        // One frame per second, because a longer frame is counted as 1 s: a single Frame(5.0)
        // would not stand for five seconds of play.
        for (int i = 0; i < seconds; ++i) Frame(1.0);
    }
    // A new installation: nothing stored, no fetch done yet.
    void NewInstall() {
        // Tests that loop over cases call this first. Otherwise the record and the finished fetch
        // of one pass would carry over, and launch numbers would keep rising.
        ResetProcess();
        Tarrow::DataCache::RemoveData("analytics_data");
        remote.SetInitialFetchDone(false);
    }
    // Reads what has been saved, in contrast to Data::Get(), which shows the counters in memory.
    // It needs a saved record, since the result is dereferenced directly.
    Data Stored() const { return *Tarrow::DataCache::LoadData<Data>("analytics_data"); }
};

TEST_F(AnalyticsTrackersTest, FirstRunSavesTheRecordBeforeCountingAndTheFetchCountsLaunchOne) {
    StartAnalytics();
    Frame();
    // Starting clears the first-launch mark and saves at once, but the count stays 0 until the
    // remote values arrive.
    EXPECT_FALSE(Stored().FirstLaunch);
    EXPECT_EQ(Stored().LaunchNumber, 0);
    EXPECT_TRUE(Launches().empty());
    Fetch();
    // The order matters: the launch with its number, the event named after the network, then the
    // milestone, which is sent because 1 is one of its counts.
    EXPECT_EQ(Launches(), (std::vector<std::string>{"qv_app_launch internet=wifi number=#1", "qv_app_launch_internet_wifi",
                                                    "qv_app_session_1"}));
    EXPECT_EQ(Stored().LaunchNumber, 1);
    // A forced refetch in the same run counts another launch.
    ClearJournal();
    // Clearing the journal leaves the counters alone, so this second fetch continues from 1 to 2.
    Fetch();
    EXPECT_EQ(Launches().front(), "qv_app_launch internet=wifi number=#2");
}

TEST_F(AnalyticsTrackersTest, SessionMilestonesOnlyAtTheirCounts) {
    // Each case pairs the launches already counted with the expected events. Five becomes 6, which
    // is no milestone, and nine becomes 10, which is.
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {5, {"qv_app_launch internet=wifi number=#6", "qv_app_launch_internet_wifi"}},
        {9, {"qv_app_launch internet=wifi number=#10", "qv_app_launch_internet_wifi", "qv_app_session_10"}},
    };
    for (const auto& [before, expected] : cases) {
        SCOPED_TRACE(before);
        NewInstall();
        // Has to follow NewInstall(), which throws away the counters of the previous pass.
        Data::Set(Counters(before, 0));
        StartAnalytics();
        Frame();
        Fetch();
        EXPECT_EQ(Launches(), expected);
    }
}

TEST_F(AnalyticsTrackersTest, AFetchDoneBeforeAnalyticsStartsStillCountsTheLaunchAndReadsTheIgnoreList) {
    // Delivers remote values before analytics exists, so the trackers find the fetch done when
    // they start. No Fetch() follows, and the launch is still counted.
    IgnoreGroups(R"(["game"])");
    StartAnalytics();
    Frame();
    EXPECT_EQ(Only(Launches(), "qv_app_launch "), std::vector<std::string>{"qv_app_launch internet=wifi number=#1"});
    ClearJournal();
    // Round events belong to the "game" group, so a list read at the start must already silence
    // them.
    Analytics::Round(GameEvent::Start, 0);
    EXPECT_TRUE(FirebaseEvents().empty());
}

TEST_F(AnalyticsTrackersTest, OfflineAndCarrierNetworksAreNamed) {
    auto device = std::make_shared<Platform::DeviceProfile>();
    // The test keeps its own pointer to the registered profile and only changes Reachability in
    // the loop, before each start.
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(device);
    for (const auto& [reachability, name] :
         std::vector<std::pair<Platform::NetworkReachability, std::string>>{
             {Platform::NetworkReachability::NotReachable, "offline"},
             {Platform::NetworkReachability::ReachableViaCarrierDataNetwork, "mobile"}}) {
        NewInstall();
        device->Reachability = reachability;
        StartAnalytics();
        Frame();
        Fetch();
        // Both passes expect number 1, because NewInstall() removes the record that the pass
        // before it saved.
        EXPECT_EQ(Launches()[0], "qv_app_launch internet=" + name + " number=#1");
        EXPECT_EQ(Launches()[1], "qv_app_launch_internet_" + name);
    }
    // The locator is shared by the process, so the profile would otherwise still be registered
    // when the next test runs.
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
}

TEST_F(AnalyticsTrackersTest, FocusedTimeIsBookedInFiveSecondStepsWithMinuteMilestones) {
    Data::Set(Counters(1, 55));
    StartAnalytics();
    // A frame without elapsed time lets the trackers start before any play time is added.
    Frame(0);
    ClearJournal();
    Play(5);  // exactly 5 s: nothing booked yet
    EXPECT_EQ(Data::Get().PlayedSeconds, 55);
    // Six seconds have now gathered, more than the step of 5. Five are booked, 55 + 5 = 60, and 1
    // s is left over.
    Frame(3.0);  // a long frame counts 1 s
    EXPECT_EQ(Data::Get().PlayedSeconds, 60);
    EXPECT_EQ(FirebaseProperties(), std::vector<std::string>{"qv_played_minutes=1"});
    EXPECT_EQ(Only(FirebaseEvents(), "qv_played"), std::vector<std::string>{"qv_played_1_minutes"});
    // Reaching a full minute also saves the record. The minute event is sent because 1 is a
    // milestone.
    EXPECT_EQ(Stored().PlayedSeconds, 60);

    // Without focus nothing is added and the remainder is kept.
    World().PostAppEvent(Engine::AppEvent::FocusLost);
    Play(20);
    EXPECT_EQ(Data::Get().PlayedSeconds, 60);
    World().PostAppEvent(Engine::AppEvent::FocusGained);
    // Hands over the focus event without adding time.
    Frame(0);
    // The second kept from before and these five make 6, so one more step is booked. Had the
    // remainder been lost, exactly 5 s would have gathered and nothing would be booked.
    Play(5);
    EXPECT_EQ(Data::Get().PlayedSeconds, 65);
    // Seconds within a minute are not saved.
    EXPECT_EQ(Stored().PlayedSeconds, 60);
}

TEST_F(AnalyticsTrackersTest, MinuteAndHourMilestonesAtTheirCrossings) {
    struct Crossing {
        std::int64_t From;
        std::string Property;
        std::vector<std::string> Events;
    };
    // Each start is one step short of a full minute. 295 + 5 = 300 s is minute 5 with its event,
    // 355 + 5 = 360 s is minute 6 and changes only the property, and 3595 + 5 = 3600 s sends the
    // hour event in place of a minute one.
    for (const auto& crossing : std::vector<Crossing>{{295, "qv_played_minutes=5", {"qv_played_5_minutes"}},
                                                      {355, "qv_played_minutes=6", {}},
                                                      {3595, "qv_played_minutes=60", {"qv_played_1_hours"}}}) {
        SCOPED_TRACE(crossing.From);
        NewInstall();
        Data::Set(Counters(1, crossing.From));
        StartAnalytics();
        Frame(0);
        ClearJournal();
        // Six seconds book exactly one step of five, so one property is expected.
        Play(6);
        EXPECT_EQ(FirebaseProperties(), std::vector<std::string>{crossing.Property});
        EXPECT_EQ(Only(FirebaseEvents(), "qv_played"), crossing.Events);
    }
}

TEST_F(AnalyticsTrackersTest, QuitSavesTheCounters) {
    Data::Set(Counters(3, 125));
    StartAnalytics();
    Frame(0);
    Play(6);
    // 130 s booked, still within the third minute: not saved yet.
    EXPECT_EQ(Data::Get().PlayedSeconds, 130);
    // Data::Set() changes only the memory copy, and neither the start nor the step to 130 s has
    // written anything.
    EXPECT_FALSE(Tarrow::DataCache::HasData("analytics_data"));
    World().Quit();
    Frame();
    EXPECT_EQ(Stored().PlayedSeconds, 130);
}

TEST_F(AnalyticsTrackersTest, MinimiseReportsWhatWasOnScreen) {
    StartAnalytics();
    Frame();
    const auto background = [&] {
        ClearJournal();
        World().PostAppEvent(Engine::AppEvent::Minimized);
        Frame();
        // Copied before the app is restored, because the resume event goes into the same journal.
        const auto events = FirebaseEvents();
        World().PostAppEvent(Engine::AppEvent::Restored);
        Frame();
        EXPECT_EQ(Only(FirebaseEvents(), "qv_app_resume"), std::vector<std::string>{"qv_app_resume"});
        EXPECT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0], "qv_app_minimize");
        return events.size() == 2 ? events[1] : std::string();
    };
    // Game is the screen reported when none has been shown.
    EXPECT_EQ(background(), "evt_sent_background screen=game");
    Analytics::ShowScreen(AppScreen::Settings);
    EXPECT_EQ(background(), "evt_sent_background screen=settings");

    auto& events = Tarrow::EventManager::Instance();
    events.EmitImpressionInterstitial();
    // While an interstitial is open it hides the screen's name. With no finished game before it,
    // it counts as one shown at the start.
    EXPECT_EQ(background(), "evt_sent_background screen=start_game_interstitial");
    Analytics::Game(GameEvent::Finish, 0);
    EXPECT_EQ(background(), "evt_sent_background screen=end_game_interstitial");
    // The end-of-game sequence raises Win after Finish.
    Analytics::Game(GameEvent::Win, 0);
    // The latest game event decides: Finish gives the end-of-game name, and Win right after it
    // switches back to the start one.
    EXPECT_EQ(background(), "evt_sent_background screen=start_game_interstitial");
    events.EmitCloseInterstitial();
    // Closing the ad brings back the screen that was shown before it, so that screen must be
    // remembered meanwhile.
    EXPECT_EQ(background(), "evt_sent_background screen=settings");
}

TEST_F(AnalyticsTrackersTest, VariantIsAPropertyEveryTimeAndEventsOncePerChange) {
    StartAnalytics();
    Fetch();
    EXPECT_EQ(Rendered("firebase_analytics", "SetUserProperty").back(), "rcid rcid_0");
    EXPECT_EQ(Rendered("appsflyer", "sendEvent"), std::vector<std::string>{"rcid_0"});
    EXPECT_EQ(Only(FirebaseEvents(), "rcid"), std::vector<std::string>{"rcid_0"});
    // The saved variant is what the next run compares with to decide whether events are due.
    EXPECT_EQ(Prefs().GetString("remote_config_variant"), "0");

    // The next run with the same variant: the property only. The fetch is already done, so it reads at once.
    ResetProcess();
    StartAnalytics();
    EXPECT_EQ(Rendered("firebase_analytics", "SetUserProperty").back(), "rcid rcid_0");
    EXPECT_TRUE(Rendered("appsflyer", "sendEvent").empty());
    EXPECT_TRUE(Only(FirebaseEvents(), "rcid").empty());

    // A run whose fetch brings another variant.
    ResetProcess();
    // Makes the tracker wait for new values. With the fetch still marked as done it would read at
    // once, as in the run before.
    remote.SetInitialFetchDone(false);
    StartAnalytics();
    ClearJournal();
    remote.Initialize(Fake::Data{{"variation_id", "B"}});
    // The property and the AppsFlyer event keep the capital B, while the Firebase event passes the
    // bus and comes out as rcid_b.
    EXPECT_EQ(Rendered("firebase_analytics", "SetUserProperty").back(), "rcid rcid_B");
    EXPECT_EQ(Only(FirebaseEvents(), "rcid"), std::vector<std::string>{"rcid_b"});
    EXPECT_EQ(Rendered("appsflyer", "sendEvent"), std::vector<std::string>{"rcid_B"});
}

TEST_F(AnalyticsTrackersTest, TrackersLiveOnTheirNamedObjectsUntilDispose) {
    StartAnalytics();
    for (const char* name : {"Analytics Auto Tracker", "Analytics App Focus Tracker", "Analytics Remote Config Variation"})
        EXPECT_NE(World().Find(name), nullptr) << name;
    int disposed = 0;
    // Kept in a variable so that the same delegate can be unsubscribed. It refers to the local
    // counter, so it must not stay subscribed beyond this test.
    const Tarrow::Delegate<void()> counter([&] { ++disposed; });
    Analytics::OnDispose().Subscribe(counter);
    Analytics::Dispose();
    Analytics::OnDispose().Unsubscribe(counter);
    Frame();
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(Analytics::ManagerExists());
    EXPECT_EQ(World().Find("Analytics Auto Tracker"), nullptr);
    // A later Initialize builds everything again.
    StartAnalytics();
    EXPECT_TRUE(Analytics::ManagerExists());
    EXPECT_NE(World().Find("Analytics Auto Tracker"), nullptr);
}


TEST_F(AnalyticsTrackersTest, TheLaunchNumberSaturatesAtItsLimit) {
    ResetProcess();
    // Written to the store instead of set in memory, so the limit also has to survive loading.
    Tarrow::DataCache::SaveData("analytics_data", Counters(INT32_MAX, 0));
    StartAnalytics();
    Frame();
    Fetch();
    // Adding one to INT32_MAX would overflow, so the count stays there. The launch event is still
    // sent and repeats the limit.
    EXPECT_EQ(Stored().LaunchNumber, INT32_MAX);
    ASSERT_FALSE(Launches().empty());
    EXPECT_EQ(Launches().front(), "qv_app_launch internet=wifi number=#2147483647");
}

// An unreadable record once started the counters again with nothing kept.
TEST_F(AnalyticsTrackersTest, AnUnreadableRecordIsKeptAside) {
    ResetProcess();
    Tarrow::DataCache::SaveString("analytics_data", R"({"LaunchNumber":"many"})");
    // The raw text is taken before the start, because the new record later replaces it under the
    // same key.
    const std::string stored = Tarrow::DataCache::Storage().GetString("analytics_data");
    StartAnalytics();
    Frame();
    Fetch();
    EXPECT_EQ(Tarrow::DataCache::Storage().GetString("analytics_data_corrupt"), stored);
    // The new record begins at 0 and the fetch counts one launch, while the old text stays
    // available under its own key.
    EXPECT_EQ(Stored().LaunchNumber, 1);
}

}  // namespace
