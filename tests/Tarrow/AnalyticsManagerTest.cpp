// The analytics bus: fan-out, lower-casing, the ignore list, backend start and failures, and the
// persisted counters with their legacy file.
#include "AnalyticsFixture.h"
#include "Tarrow/Modules/Analytics/AnalyticsRemoteConfig.h"
#include "Tarrow/Modules/Analytics/FirebaseProvider.h"
#include "Tarrow/Modules/Analytics/Manager.h"
#include "Tarrow/Modules/Analytics/StepIdLong.h"
#include "platform/sdk/Crashlytics.h"

namespace {

using namespace Tarrow::AnalyticsSystem;
using Tarrow::ModuleStatus;

// A backend that records what it is handed and starts as the test says.
class RecordingProvider : public IProvider {
public:
    // The throw comes before the assignment, so a failed start leaves the status exactly as the
    // test set it beforehand. A normal start takes over StartStatus, which may be Initializing to
    // play a slow backend.
    void Initialize(const std::string&, const AnalyticsConfig&) override {
        if (ThrowOnStart) throw std::runtime_error("start failed");
        status = StartStatus;
    }
    void SetUserProperty(const std::string& id, const std::string& value) override {
        // Throwing before the push keeps a failed call out of the list, so the lists hold only
        // what was accepted. SendEvent follows the same order.
        if (Throw) throw std::runtime_error("property failed");
        Properties.push_back(id + "=" + value);
    }
    void SendEvent(const std::string& group, const std::string& name, const std::vector<Parameter>&) override {
        if (Throw) throw std::runtime_error("send failed");
        Events.push_back(group + "/" + name);
    }
    // Derived from the recorded events, so a send that threw is not counted.
    int EventsSentCount() const override { return static_cast<int>(Events.size()); }
    ModuleStatus Status() const override { return status; }
    std::string_view TypeName() const override { return "RecordingProvider"; }

    // StartStatus is what Initialize will assign, while status is what Status() reports right now.
    // Tests write status directly to let a backend finish late or to fail it in advance.
    ModuleStatus StartStatus = ModuleStatus::Ready;
    ModuleStatus status = ModuleStatus::WaitingInitialization;
    bool ThrowOnStart = false;
    bool Throw = false;
    std::vector<std::string> Events;
    std::vector<std::string> Properties;
};

class AnalyticsManagerTest : public AnalyticsFixture {
protected:
    // The configuration listens to the fixture's fake remote and is shared between the manager and
    // config_, so values delivered through remote after the build still change what this manager
    // ignores. The user id is fixed because later checks compare against "user-1".
    std::unique_ptr<Manager> Build(const Manager::ProviderList& providers) {
        config_ = std::make_shared<RemoteConfig>(&remote);
        return std::make_unique<Manager>("user-1", AnalyticsConfig{}, config_, providers);
    }
    std::shared_ptr<RemoteConfig> config_;
};

TEST_F(AnalyticsManagerTest, EventsReachEveryBackendOnceLowerCasedAndIgnoredGroupsReachNone) {
    auto recording = std::make_shared<RecordingProvider>();
    // The same recording backend is passed twice. The manager keeps two distinct providers out of
    // three entries, and an event is therefore recorded once instead of twice.
    auto manager = Build({recording, std::make_shared<FirebaseProvider>(), recording});
    EXPECT_EQ(manager->GetProviders().size(), 2u);

    // Only the event name is lower-cased: QV_Ads_Show arrives as qv_ads_show, while the parameter
    // name Screen keeps its capital.
    manager->SendEvent("ads", "QV_Ads_Show", {Parameter("Screen", "Game")});
    EXPECT_EQ(recording->Events, std::vector<std::string>{"ads/qv_ads_show"});
    EXPECT_EQ(FirebaseEvents(), std::vector<std::string>{"qv_ads_show Screen=Game"});

    // The ignore list is compared with exact case. Of the two sends below, "ads" passes because
    // the list says "Ads", and "auto_tracker" is dropped, so the record grows from one entry to
    // two.
    IgnoreGroups(R"(["Ads", "auto_tracker"])");
    manager->SendEvent("ads", "qv_ads_show", {});  // "Ads" does not silence "ads"
    manager->SendEvent("auto_tracker", "qv_app_resume", {});
    EXPECT_EQ(recording->Events, (std::vector<std::string>{"ads/qv_ads_show", "ads/qv_ads_show"}));

    // A config-ready event without the value clears the list.
    remote.Initialize(Fake::Data{{"analytics_config", ""}});
    manager->SendEvent("auto_tracker", "qv_app_resume", {});
    EXPECT_EQ(recording->Events.back(), "auto_tracker/qv_app_resume");
}

TEST_F(AnalyticsManagerTest, MalformedIgnoreListIsLoggedAndKeepsTheLastOne) {
    auto recording = std::make_shared<RecordingProvider>();
    auto manager = Build({recording});
    // A valid list comes first, so there is something to keep. If the malformed value that follows
    // cleared it, the "game" event would get through and Events would not be empty.
    IgnoreGroups(R"(["game"])");
    remote.Initialize(Fake::Data{{"analytics_config", "{not json"}});
    manager->SendEvent("game", "qv_game", {});
    EXPECT_TRUE(recording->Events.empty());
    bool logged = false;
    // One matching entry among all the captured ones is enough, hence the accumulating |=.
    for (const auto& entry : log_.Take())
        logged |= entry.Message.find("Can't update analytics remote config.") != std::string::npos;
    EXPECT_TRUE(logged);

    // With nothing read before, a malformed value leaves every group open.
    RemoteConfig fresh(&remote);
    // This value is valid JSON, but IgnoreGroups is a number where a list belongs. LastData()
    // still holds a value afterwards, so its presence does not prove that the groups could be
    // read.
    remote.Initialize(Fake::Data{{"analytics_config", R"({"IgnoreGroups": 5})"}});
    EXPECT_FALSE(fresh.IsGroupIgnored("game"));
    EXPECT_TRUE(fresh.LastData().has_value());
}

TEST_F(AnalyticsManagerTest, PropertyIdsAreLowerCasedWhileTheLogShowsThemAsGiven) {
    auto recording = std::make_shared<RecordingProvider>();
    auto manager = Build({recording});
    // Discards what building the manager logged, so the search below looks at the property call
    // alone.
    log_.Take();
    manager->SetUserProperty("QV_Played_Minutes", "6");
    EXPECT_EQ(recording->Properties, std::vector<std::string>{"qv_played_minutes=6"});
    bool logged = false;
    // The whole message is compared, so the id must appear in the log with its capitals although
    // the backend received it in lower case.
    for (const auto& entry : log_.Take()) logged |= entry.Message == "Set Property QV_Played_Minutes: 6";
    EXPECT_TRUE(logged);
}

TEST_F(AnalyticsManagerTest, OneFailingBackendDoesNotKeepTheOthersFromEventsOrProperties) {
    auto failing = std::make_shared<RecordingProvider>();
    failing->Throw = true;
    auto recording = std::make_shared<RecordingProvider>();
    // The failing backend stands first on purpose: the second one is reached only if the exception
    // is caught for each backend separately. With the order reversed, the test would pass without
    // that.
    auto manager = Build({failing, recording});
    manager->SendEvent("game", "qv_game", {});
    manager->SetUserProperty("p", "v");
    EXPECT_EQ(recording->Events, std::vector<std::string>{"game/qv_game"});
    EXPECT_EQ(recording->Properties, std::vector<std::string>{"p=v"});
}

TEST_F(AnalyticsManagerTest, ParameterWithoutValueFailsOnFirebaseAndIsSentAsParceFailToFacebook) {
    StartAnalytics();
    Frame();
    ClearJournal();
    // Three parameters cover two failures: the first has neither name nor value, and the other two
    // share the name "score" with different values.
    Tarrow::Analytics::GetManager()->SendEvent("game", "qv_x", {Parameter(), Parameter("score", std::int64_t{1}),
                                                               Parameter("score", std::int64_t{2})});
    // One parameter without a value makes Firebase drop the whole event, not just that parameter.
    EXPECT_TRUE(FirebaseEvents().empty());
    Frame();
    // The empty name leaves nothing in front of "=", and the first "score" wins over the second.
    // Facebook's events are read after a frame, Firebase's right after the call.
    EXPECT_EQ(FacebookEvents(), std::vector<std::string>{"qv_x =PARCE_FAIL score=#1"});
    const auto reports = Platform::Sdk::Crashlytics::Instance().NonFatalReports();
    // Guards the index size() - 2 below, which would wrap around with fewer than two reports.
    // Reading from the end skips any earlier reports, and the two follow the order of the bad
    // parameters.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 2].Message,
              "FacebookProvider: Can't convert parameter No additional info Analytics.FacebookProvider.ConvertToPair");
    EXPECT_EQ(reports.back().Message,
              "FacebookProvider: Already contains parameter scoreNo additional info, Analytics.FacebookProvider.SendEvent");

    // Firebase takes both of two parameters with the same name.
    ClearJournal();
    // In the rendered journal an integer value is marked with "#" and a floating-point one with
    // "~", which shows that both types reach Firebase unchanged.
    Tarrow::Analytics::GetManager()->SendEvent("game", "qv_y", {Parameter("score", std::int64_t{1}),
                                                               Parameter("score", 2.5)});
    EXPECT_EQ(FirebaseEvents(), std::vector<std::string>{"qv_y score=#1 score=~2.5"});
    // Counted only once a backend has handed the event on.
    const auto providers = Tarrow::Analytics::GetProviders();
    ASSERT_EQ(providers.size(), 2u);
    // Two events were sent. Firebase, at index 0, dropped qv_x and counts only qv_y, while
    // Facebook sent both with the bad parts replaced or left out.
    EXPECT_EQ(providers[0]->EventsSentCount(), 1);
    EXPECT_EQ(providers[1]->EventsSentCount(), 2);
}

TEST_F(AnalyticsManagerTest, StatusWaitsForBackendsAndListsTheFailedOnes) {
    auto slow = std::make_shared<RecordingProvider>();
    slow->StartStatus = ModuleStatus::Initializing;
    auto broken = std::make_shared<RecordingProvider>();
    broken->ThrowOnStart = true;
    broken->status = ModuleStatus::Error;  // as the Firebase backend does before its error leaves
    auto manager = Build({broken, slow});
    // One backend has already failed, yet the manager reports Initializing as long as another is
    // still pending. The error shows only when none is left to wait for.
    EXPECT_EQ(manager->Status(), ModuleStatus::Initializing);
    EXPECT_FALSE(manager->Inited());
    Frame(0.15);
    Frame(0.15);
    EXPECT_FALSE(manager->Inited());
    // The backend becomes ready without telling the manager, which notices it in the frames that
    // follow.
    slow->status = ModuleStatus::Ready;
    Frame(0.15);
    Frame(0.15);
    ASSERT_TRUE(manager->Inited());
    // Only the backend that failed is listed. It also turns the overall status into Error,
    // although the other one is Ready and the manager counts as inited.
    EXPECT_EQ(manager->NotInitializedProviders(), Manager::ProviderList{broken});
    EXPECT_EQ(manager->Status(), ModuleStatus::Error);
    // The failed backend still gets events.
    manager->SendEvent("game", "qv_game", {});
    EXPECT_EQ(slow->Events.size(), 1u);
    EXPECT_EQ(manager->UserId(), "user-1");
    manager->ChangeUserId("user-2");
    EXPECT_EQ(manager->UserId(), "user-2");
}

TEST_F(AnalyticsManagerTest, FirebaseBackendStartsWithTheUserAndSessionSettings) {
    auto manager = Build({std::make_shared<FirebaseProvider>()});
    // The SDK calls are visible straight after the build, without a frame. Readiness is checked
    // only after one frame has run.
    EXPECT_EQ(Rendered("firebase_analytics", "SetUserId"), std::vector<std::string>{"user-1"});
    EXPECT_EQ(Rendered("firebase_analytics", "SetSessionTimeoutDuration"), std::vector<std::string>{"#1800000"});
    EXPECT_EQ(FirebaseProperties(), std::vector<std::string>{"sign_up_method=Google"});
    Frame();
    EXPECT_TRUE(manager->Inited());
    EXPECT_EQ(manager->Status(), ModuleStatus::Ready);
}

TEST_F(AnalyticsManagerTest, UseSwitchesOffKeepBackendsQuiet) {
    AnalyticsConfig quiet;
    quiet.UseFirebaseProvider = false;
    quiet.UseFacebookProvider = false;
    StartAnalytics(quiet);
    // Removes whatever starting left in the journal, so that the checks cover the game event
    // alone. The frame after it gives the Facebook side its chance to send.
    ClearJournal();
    Tarrow::Analytics::Game(GameEvent::Win, 1);
    Frame();
    EXPECT_TRUE(FirebaseEvents().empty());
    EXPECT_TRUE(FacebookEvents().empty());
}

TEST_F(AnalyticsManagerTest, MilestonesSendOnlyTheirValues) {
    auto recording = std::make_shared<RecordingProvider>();
    auto manager = Build({recording});
    // {0} is replaced by the milestone, so 5 gives "qv_app_session_5". A count outside the list
    // has no id: Get(6) is empty and TrySend(11) returns false without sending.
    const StepIdLong family("auto_tracker", "qv_app_session_{0}", {1, 5, 10});
    EXPECT_EQ(family.Get(5), "qv_app_session_5");
    EXPECT_FALSE(family.Get(6));
    EXPECT_TRUE(family.TrySend(*manager, 10));
    EXPECT_FALSE(family.TrySend(*manager, 11));
    EXPECT_EQ(recording->Events, std::vector<std::string>{"auto_tracker/qv_app_session_10"});
}

// --- the persisted counters

class AnalyticsDataTest : public AnalyticsFixture {
protected:
    // Lies in the fixture's own data folder, the place where the counters look for the old file.
    std::string LegacyPath() const { return Platform::Files::Join(folders_.DataPath(), "analytics-data.json"); }
};

TEST_F(AnalyticsDataTest, ANewRecordIsAFirstLaunchAndSurvivesARestartOnceSaved) {
    EXPECT_TRUE(Data::Get().FirstLaunch);
    Data::Get().FirstLaunch = false;
    Data::Get().LaunchNumber = 4;
    Data::Save();
    // Drops the copy in memory, so the next Get() has to load the saved record. Without this the
    // checks would only see the values set above.
    Data::ResetForTests();
    EXPECT_FALSE(Data::Get().FirstLaunch);
    EXPECT_EQ(Data::Get().LaunchNumber, 4);
    EXPECT_TRUE(Tarrow::DataCache::GetIdsList()->Contains("analytics_data"));
}

TEST_F(AnalyticsDataTest, LegacyFileIsReadAndDeletedOnlyAfterTheRecordIsSaved) {
    Platform::Files::WriteText(LegacyPath(), R"({"FirstLaunch":false,"LaunchNumber":7,"PlayedSeconds":600})");
    EXPECT_EQ(Data::Get().LaunchNumber, 7);
    // Until Save() has run, the old file is the only lasting copy of the counters. Deleting it on
    // reading would lose them if the app ended in between.
    EXPECT_TRUE(Platform::Files::Exists(LegacyPath()));
    EXPECT_FALSE(Tarrow::DataCache::HasData("analytics_data"));
    Data::Save();
    EXPECT_FALSE(Platform::Files::Exists(LegacyPath()));
    Data::ResetForTests();
    // The file is gone and the memory copy dropped, so 600 can only come from the stored record.
    EXPECT_EQ(Data::Get().PlayedSeconds, 600);
}

TEST_F(AnalyticsDataTest, EmptyOrUnreadableLegacyFileIsLeftInPlaceAndTheStoredRecordDecides) {
    Data stored;
    stored.FirstLaunch = false;
    stored.LaunchNumber = 3;
    Tarrow::DataCache::SaveData("analytics_data", stored);
    // Three ways to be unreadable: no content, broken JSON, and valid JSON whose LaunchNumber is
    // text.
    for (const char* legacy : {"", "{broken", R"({"LaunchNumber":"x"})"}) {
        SCOPED_TRACE(legacy);
        // The reset must come before Get(), otherwise the record loaded in the previous pass would
        // answer and the new file would not be looked at.
        Data::ResetForTests();
        Platform::Files::WriteText(LegacyPath(), legacy);
        EXPECT_EQ(Data::Get().LaunchNumber, 3);
        EXPECT_FALSE(Data::Get().FirstLaunch);
        // Saving deletes the old file only if it was really taken over. Here it was not, so it
        // stays even though the save itself went through.
        Data::Save();
        EXPECT_TRUE(Platform::Files::Exists(LegacyPath()));
    }
}

TEST_F(AnalyticsDataTest, UnreadableStoredRecordIsLoggedAndANewOneMade) {
    // The text is valid JSON, but LaunchNumber is a list, so it fails on conversion rather than on
    // parsing.
    Tarrow::DataCache::SaveString("analytics_data", "{\"LaunchNumber\": [1]}");
    log_.Take();
    EXPECT_TRUE(Data::Get().FirstLaunch);
    EXPECT_EQ(Data::Get().LaunchNumber, 0);
    bool logged = false;
    // Accepts Error and anything more severe.
    for (const auto& entry : log_.Take()) logged |= entry.Level >= Platform::LogLevel::Error;
    EXPECT_TRUE(logged);
}

}  // namespace
