// The Facebook manager over the SDK stand-in: start-up paths, the per-frame queue with its stored copy,
// the consent switches, and the Firebase disposer.
#include "AnalyticsFixture.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "SwitchConsent.h"
#include "Tarrow/Modules/Firebase/FirebaseDisposer.h"
#include "Tarrow/Native/Native.h"
#include "platform/sdk/Crashlytics.h"
#include "engine/Ui/EventSystem.h"
#include "platform/sdk/FirebaseApp.h"

namespace {

using Tarrow::ModuleStatus;
using Tarrow::Modules::Facebook::FacebookManager;
using Platform::Sdk::Facebook;

// Runs the manager against the recorded SDK calls, with a consent source that the tests can
// switch. Queued events can be seen in three places: the manager's memory, the stored copy and the
// SDK's journal.
class FacebookManagerTest : public AnalyticsFixture {
protected:
    // Registered before any manager exists, so that a manager finds its consent source when it
    // starts. The member is declared last but is already built when this body runs.
    FacebookManagerTest() { Tarrow::Modules::Consent::ConsentManager::SetTargetedAds(consent); }
    ~FacebookManagerTest() override { Tarrow::Modules::Consent::ConsentManager::ResetForTests(); }

    FacebookManager& Started() {
        auto& manager = *FacebookManager::CreateInstance();
        manager.Initialize();
        return manager;
    }
    // A new process over the same store: the old manager's object gone, a new one made.
    FacebookManager& Restarted() {
        // The frame after Destroy lets the old object go before a new manager is made. The SDK
        // forgets its state as well, while the stored data remains, as it would after a real
        // restart.
        World().Destroy(FacebookManager::Instance()->Owner());
        Frame();
        Facebook::Instance().Reset();
        return Started();
    }
    // Reads the saved copy and not the manager's memory. No saved data and a saved empty queue
    // both give an empty list.
    static std::vector<std::string> StoredQueue() {
        std::vector<std::string> names;
        if (auto data = Tarrow::DataCache::LoadData<FacebookManager::Data>(FacebookManager::DataId))
            for (const auto& event : data->EventsQueue) names.push_back(event.Name);
        return names;
    }
    // Consent has to move both SDK flags together, so their equality is checked at each call and
    // either can then stand for the pair.
    bool Switches() const {
        auto& sdk = Facebook::Instance();
        EXPECT_EQ(sdk.AdvertiserTrackingEnabled(), sdk.AdvertiserIDCollectionEnabled());
        return sdk.AdvertiserTrackingEnabled();
    }

    std::shared_ptr<SwitchConsent> consent = std::make_shared<SwitchConsent>();
};

TEST_F(FacebookManagerTest, StartsOnceAndFollowsTheConsentAfterTheSdkAnswers) {
    consent->GiveConsent();
    auto& events = World().CreateObject("EventSystem").AddComponent<Engine::Ui::EventSystem>();
    auto& manager = Started();
    EXPECT_EQ(manager.Owner().Name(), "Tarrow - FacebookManager");
    EXPECT_EQ(manager.Status(), ModuleStatus::Initializing);
    // A second call while the first is still waiting for its answer must not start the SDK again,
    // so the journal still holds one Init.
    manager.Initialize();
    EXPECT_EQ(Rendered("facebook", "Init").size(), 1u);
    // The SDK's answer arrives in a later frame; until then the status stays Initializing.
    Frame();
    EXPECT_EQ(manager.Status(), ModuleStatus::Ready);
    // The scenes' event systems now hang under one new object.
    ASSERT_NE(events.Owner().Parent(), nullptr);
    EXPECT_EQ(events.Owner().Parent()->Name(), "New Game Object");
    EXPECT_TRUE(Facebook::Instance().AutoLogAppEventsEnabled());
    EXPECT_EQ(Rendered("facebook", "ActivateApp").size(), 1u);
    EXPECT_TRUE(Switches());
    const auto lines = Platform::Sdk::Crashlytics::Instance().LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FB init SUCCESS"), lines.end());

    // Consent changed after start-up has to reach the SDK at once, with no frame in between.
    consent->WithdrawConsent();
    EXPECT_FALSE(Switches());
    consent->GiveConsent();
    EXPECT_TRUE(Switches());
}

TEST_F(FacebookManagerTest, AnSdkAlreadyUpIsReadyAtOnceAndStillGetsTheConsent) {
    // With the SDK already up there is no answer to wait for: Init is not called, the status is
    // Ready without a frame, and the consent is applied straight away.
    Facebook::Instance().SetAlreadyInitialized(true);
    consent->GiveConsent();
    auto& manager = Started();
    EXPECT_EQ(manager.Status(), ModuleStatus::Ready);
    EXPECT_TRUE(Rendered("facebook", "Init").empty());
    EXPECT_TRUE(Switches());
    consent->WithdrawConsent();
    EXPECT_FALSE(Switches());
}

TEST_F(FacebookManagerTest, FailedStartIsAnErrorReportedToTheCrashReporter) {
    // Init is accepted but answers with a failure, so the error appears only after the next frame.
    Facebook::Instance().Script("Init", {.FailAnswer = true});
    auto& manager = Started();
    Frame();
    EXPECT_EQ(manager.Status(), ModuleStatus::Error);
    const auto reports = Platform::Sdk::Crashlytics::Instance().NonFatalReports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().TypeName, "Tarrow.Modules.Facebook.FacebookManager.FacebookInitFailureException");
    // Events still go to the SDK.
    manager.LogAppEvent("qv_a");
    Frame();
    EXPECT_EQ(FacebookEvents(), std::vector<std::string>{"qv_a"});
}

TEST_F(FacebookManagerTest, EventsReachTheSdkNextFrameInOrderAndTheStoredQueueFollows) {
    auto& manager = Started();
    manager.LogAppEvent("qv_a");
    // The values cover three types. The journal shows parameters sorted by name, with "#" before
    // an integer and "~" before a fraction, which gives "ratio=~0.5 score=#3 screen=game".
    manager.LogAppEvent("qv_b", {{"score", std::int64_t{3}}, {"ratio", 0.5}, {"screen", std::string("game")}});
    EXPECT_TRUE(FacebookEvents().empty());
    // Stored as soon as they join, so a quit in this frame loses nothing.
    EXPECT_EQ(StoredQueue(), (std::vector<std::string>{"qv_a", "qv_b"}));
    Frame();
    EXPECT_EQ(FacebookEvents(), (std::vector<std::string>{"qv_a", "qv_b ratio=~0.5 score=#3 screen=game"}));
    // The stored copy must be emptied once the events are sent, or the next run would send them
    // again.
    EXPECT_TRUE(StoredQueue().empty());
    EXPECT_EQ(Tarrow::DataCache::GetInt(FacebookManager::VersionPrefs), 1);
}

TEST_F(FacebookManagerTest, EventsOfTheFrameOfAQuitReachTheSdkInTheNextRun) {
    // No normal frame runs before the restart, so the event has to survive through its stored copy
    // alone.
    Started().LogAppEvent("qv_last", {{"score", std::int64_t{9}}});
    auto& next = Restarted();
    // Drops the calls made so far, so that only what the new manager sends in its first frame is
    // compared.
    ClearJournal();
    Frame();
    EXPECT_EQ(FacebookEvents(), std::vector<std::string>{"qv_last score=#9"});
    EXPECT_TRUE(next.QueueData().EventsQueue.empty());
}

TEST_F(FacebookManagerTest, RefusedEventsStayInOrderAndOneRefusedThreeFramesRunningIsDropped) {
    auto& manager = Started();
    // Calls 2, 3 and 4 throw: "qv_b" in three frames running.
    Facebook::Instance().ThrowOnLogAppEventCalls({2, 3, 4});
    manager.LogAppEvent("qv_a");
    manager.LogAppEvent("qv_b");
    manager.LogAppEvent("qv_c");
    // Call 1 sends qv_a and call 2 refuses qv_b. Sending stops there, so qv_c is not tried and
    // cannot overtake it.
    Frame();
    EXPECT_EQ(StoredQueue(), (std::vector<std::string>{"qv_b", "qv_c"}));
    Frame();
    // Clears what the first two refusals logged, so the error looked for below comes from the
    // third.
    log_.Take();
    // Call 4 is the third refusal of qv_b, which is now dropped and named in an error line. qv_c
    // waits for the next frame and goes out as call 5. The journal also lists refused calls, hence
    // qv_b three times.
    Frame();
    bool logged = false;
    for (const auto& entry : log_.Take())
        logged |= entry.Level == Platform::LogLevel::Error && entry.Message.find("qv_b") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(StoredQueue(), std::vector<std::string>{"qv_c"});
    Frame();
    EXPECT_EQ(FacebookEvents(), (std::vector<std::string>{"qv_a", "qv_b", "qv_b", "qv_b", "qv_c"}));
    EXPECT_TRUE(manager.QueueData().EventsQueue.empty());
}

TEST_F(FacebookManagerTest, UnreadableStoredQueueIsLoggedReportedAndStartsEmpty) {
    // Three kinds of damage: a field of the wrong type, text that is not JSON, and a parameter
    // whose value is an array, which the queue cannot hold.
    for (const char* stored : {"{\"EventsQueue\": 4}", "not json", "{\"EventsQueue\":[{\"Name\":\"x\",\"Parameters\":{\"a\":[]}}]}"}) {
        SCOPED_TRACE(stored);
        Facebook::Instance().Reset();
        // The stored queue is read at start-up, so each text needs a new manager. On the first
        // round there is none to remove yet.
        if (FacebookManager::Instance()) {
            World().Destroy(FacebookManager::Instance()->Owner());
            Frame();
        }
        Tarrow::DataCache::SaveString(FacebookManager::DataId, stored);
        // Reports pile up over the rounds, so each one is measured against the count just before
        // its start.
        const auto before = Platform::Sdk::Crashlytics::Instance().NonFatalReports().size();
        auto& manager = Started();
        EXPECT_TRUE(manager.QueueData().EventsQueue.empty());
        const auto reports = Platform::Sdk::Crashlytics::Instance().NonFatalReports();
        ASSERT_EQ(reports.size(), before + 1);
        EXPECT_EQ(reports.back().TypeName, "Tarrow.Modules.Facebook.FacebookManager.FacebookLoadDataFailureException");
    }
}

TEST_F(FacebookManagerTest, FirebaseAppIsDisposedAtQuitOnAndroidOnly) {
    auto& object = World().CreateObject("FirebaseDisposer");
    object.AddComponent<Tarrow::Modules::Firebase::FirebaseDisposer>();
    // The platform is set before Quit because the disposer acts on it at that moment; on Linux it
    // must leave the app alone.
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::LinuxPlayer);
    World().Quit();
    Frame();
    EXPECT_TRUE(Rendered("firebase_app", "Dispose").empty());
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::Android);
    // The first world has already quit, so the Android half needs a new world with a disposer of
    // its own.
    EndWorld();
    StartWorld();
    World().CreateObject("FirebaseDisposer").AddComponent<Tarrow::Modules::Firebase::FirebaseDisposer>();
    World().Quit();
    Frame();
    EXPECT_EQ(Rendered("firebase_app", "Dispose").size(), 1u);
}

}  // namespace
