// The in-app update controller on the Google Play platform over the desktop's Play stand-in, with a fresh
// preference store, the world's manual clock and a day counter as the controller's clock. Each "launch"
// is a new world on the same store: the platform checks once per set-up.
#include <gmock/gmock.h>

#include <map>

#include "GraduallyIncreasingTimeProvider.h"
#include "LogCapture.h"
#include "RemoteConfigSystemFake.h"
#include "TempFolder.h"
#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/InAppUpdates/AndroidPlatform.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateController.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateStrategy.h"
#include "Tarrow/Modules/InAppUpdates/MockPlatform.h"
#include "Tarrow/Modules/InAppUpdates/UnsupportedPlatform.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/sdk/PlayInAppUpdates.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

using namespace Tarrow;
using namespace Tarrow::Modules::InAppUpdates;
using Platform::Sdk::PlayInAppUpdates;
using Platform::Sdk::UpdateAvailability;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;

constexpr const char* kUsed = InAppUpdateStrategy::AlreadyUsedIndex;
constexpr const char* kSurplus = InAppUpdateStrategy::SurplusDaysAfterPopupShown;

// The controller's clock: noon UTC of a fixed first day, plus whole days.
class DayClock final : public IDateTimeProvider {
public:
    // The product is taken in double, so a large Day cannot overflow an int; Day 20 gives
    // 2026-03-21 12:00 UTC, the date expected when version 43 is first seen.
    DateTime Now() const override {
        return DateTime::FromCivil(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc).AddSeconds(Day * 86'400.0);
    }
    // Set it before a launch: the update check runs inside Launch and reads the day that is
    // current then.
    int Day = 0;
};

// The ladder alone, over an in-memory store.
class LadderTest : public ::testing::Test {
protected:
    // Builds a ladder whose four callbacks work on the fixture's map. They capture the fixture, so
    // the returned strategy must not outlive it. The getter answers 0 for a key that is absent,
    // which is why a separate existence callback is passed to tell a stored 0 from nothing.
    InAppUpdateStrategy Ladder(std::vector<int> days) {
        InAppUpdateStrategy strategy(
            [this](const std::string& key) { return store.contains(key) ? store.at(key) : 0; },
            [this](const std::string& key, int value) { store[key] = value; },
            [this](const std::string& key) { return store.contains(key); },
            [this](const std::string& key) { store.erase(key); }, std::move(days));
        // Runs before the strategy is handed out, so the tests go straight to TryShowPopup.
        strategy.SetupData();
        return strategy;
    }
    // The days in 0..last on which a player coming back on those days is prompted.
    std::vector<int> PromptDays(InAppUpdateStrategy& strategy, const std::vector<int>& visits) {
        // Each prompt moves the ladder on through the store, so the visits must be in ascending
        // order and a second call continues where the first one stopped.
        std::vector<int> prompted;
        for (int day : visits)
            if (strategy.TryShowPopup(day)) prompted.push_back(day);
        return prompted;
    }
    // The ladder's whole memory between calls. Clear it before building another ladder in the same
    // test, or the new one starts from the old one's progress.
    std::map<std::string, int> store;
};

// The steps add up from the first sighting: 3, then 3 + 7 = 10, then 10 + 7 = 17. Going on to day
// 30 shows that the last step is not repeated, since a further 7 would fall on day 24.
TEST_F(LadderTest, ADailyPlayerIsPromptedOnDaysThreeTenAndSeventeenThenNoMore) {
    auto strategy = Ladder({3, 7, 7});
    std::vector<int> everyDay;
    for (int day = 0; day <= 30; ++day) everyDay.push_back(day);
    EXPECT_THAT(PromptDays(strategy, everyDay), ::testing::ElementsAre(3, 10, 17));
}

// Day 12 is 9 days past the first step at 3, and those 9 days are added to the later steps: 3 + 7
// + 9 = 19 and 3 + 7 + 7 + 9 = 26. Without the surplus, the second step at day 10 would already be
// due on day 13. The stored index is zero-based, so 2 means that all three steps are used.
TEST_F(LadderTest, APlayerBackOnDayTwelveCarriesTheDelayForward) {
    auto strategy = Ladder({3, 7, 7});
    std::vector<int> visits = {12};
    for (int day = 13; day <= 30; ++day) visits.push_back(day);
    EXPECT_THAT(PromptDays(strategy, visits), ::testing::ElementsAre(12, 19, 26));
    EXPECT_EQ(store.at(kUsed), 2);
}

TEST_F(LadderTest, AnEmptyLadderNeverPromptsAndHugeValuesDoNotWrap) {
    auto empty = Ladder({});
    EXPECT_FALSE(empty.TryShowPopup(1'000'000));
    store.clear();
    // The first step is due at 2,147,483,647 and leaves a surplus of 147,483,647. The next
    // threshold is then 4,147,483,647, beyond a 32-bit int; wrapped it would be -147,483,649 and
    // the second call would prompt at once.
    auto huge = Ladder({2'000'000'000, 2'000'000'000});
    EXPECT_TRUE(huge.TryShowPopup(2'147'483'647));
    EXPECT_FALSE(huge.TryShowPopup(2'147'483'647)) << "the second step's sum is past every day count, not wrapped";
}

TEST_F(LadderTest, EachMissingPreferenceFunctionIsNamed) {
    const InAppUpdateStrategy::IntGetter get = [](const std::string&) { return 0; };
    const InAppUpdateStrategy::IntSetter set = [](const std::string&, int) {};
    const InAppUpdateStrategy::ValueExistenceChecker has = [](const std::string&) { return false; };
    const InAppUpdateStrategy::IntDeleter del = [](const std::string&) {};
    // Returns the text of the invalid_argument raised by the constructor. Each call below leaves
    // out one function and passes the other three, so the text can come from one check alone. An
    // exception of another type is not caught here and fails the test.
    const auto message = [](auto make) -> std::string {
        try {
            make();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { InAppUpdateStrategy(nullptr, set, has, del, {}); }), "intGetter");
    EXPECT_EQ(message([&] { InAppUpdateStrategy(get, nullptr, has, del, {}); }), "intSetter");
    EXPECT_EQ(message([&] { InAppUpdateStrategy(get, set, nullptr, del, {}); }), "valueExistenceChecker");
    EXPECT_EQ(message([&] { InAppUpdateStrategy(get, set, has, nullptr, {}); }), "intDeleter");
}

// Stages a series of launches: the preference file and the day counter last for the whole test,
// while world, clock and controller are rebuilt by each Launch.
class InAppUpdatesTest : public ::testing::Test {
protected:
    InAppUpdatesTest() {
        Platform::LogSink::Instance().SetEcho(false);
        ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(folder.Path() + "/prefs.sqlite3"));
        PlayInAppUpdates::Instance().Reset();
        Platform::Sdk::SdkRecorder::Instance().Clear();
        NewWorld();
    }
    ~InAppUpdatesTest() override {
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        PlayInAppUpdates::Instance().Reset();
        ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    }

    // Ends the running world before the next is made, and drains the main-thread queue in between
    // so that work queued by one launch does not run in the following one. The World takes
    // ownership of the clock; the raw pointer is kept to advance it. The callback reads that
    // member at each call and so follows it to the new clock.
    void NewWorld() {
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        world = std::make_unique<Engine::World>(std::move(owned));
        PlayInAppUpdates::Instance().SetClock([this] { return clock->Now(); });
    }
    // Time moves before the step, so the components updated in this frame already see the new
    // time.
    void Frame(double seconds = 0.1) {
        clock->AdvanceSeconds(seconds);
        world->Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Replaces the whole script, so an error set by an earlier SetUpdate does not carry over. The
    // default priority of 3 leads to the flexible flow; 4 leads to the immediate one.
    void Offer(int version, int priority = 3, UpdateAvailability availability = UpdateAvailability::UpdateAvailable) {
        PlayInAppUpdates::ScriptedUpdate update;
        update.Info = {availability, version, priority};
        PlayInAppUpdates::Instance().SetUpdate(update);
    }
    // An empty config leaves the remote config fake uninitialized, which is different from giving
    // it a record that cannot be read. Don't use the returned reference after the next Launch or
    // NewWorld.
    InAppUpdateController& Launch(const std::string& config = R"({"ShouldInitialize": true})") {
        // Must come before the fake is replaced: the previous controller was given a raw pointer
        // to the old one.
        NewWorld();
        remote = std::make_unique<RemoteConfigSystemFake>();
        if (!config.empty()) remote->Initialize(RemoteConfigSystemFake::Data{{InAppUpdateController::RemoteConfigKey, config}});
        auto& controller = *InAppUpdateController::CreateInstance();
        // Set ahead of Initialize, which starts the check that needs the date.
        controller.SetTimeProvider(days);
        controller.Initialize(remote.get());
        Frames(3);  // the check's answer arrives through the continuation queue
        return controller;
    }
    // Launches on that day; true when the update flow was started.
    bool LaunchOnDay(int day) {
        // Compares the number of starts before and after, because the recorded calls add up over
        // the launches of a test.
        days->Day = day;
        const auto before = Starts();
        Launch();
        return Starts() > before;
    }
    static size_t Starts() { return PlayInAppUpdates::Instance().Calls("StartUpdate").size(); }
    bool Has(const char* key) const { return prefs.HasKey(key); }

    // Declared first and therefore destroyed last, after the objects that may still use the file
    // inside it.
    TempFolder folder;
    DataCacheStoragePrefs prefs;
    std::shared_ptr<DayClock> days = std::make_shared<DayClock>();
    std::unique_ptr<RemoteConfigSystemFake> remote;
    // Borrowed from the world, which owns it; valid until that world is reset.
    Engine::ManualClock* clock = nullptr;
    std::unique_ptr<Engine::World> world;
};

// Covers a config that is absent, one that says false, one that is not JSON and one whose switch
// is a string. The first two are quiet; the other two each log an error, hence the count of 2.
TEST_F(InAppUpdatesTest, WithoutAValidSwitchTheModuleIsDisabledAndTouchesNothing) {
    LogCapture log;
    for (const std::string& config : {std::string(), std::string(R"({"ShouldInitialize": false})"),
                                     std::string("{not json"), std::string(R"({"ShouldInitialize": "yes"})")}) {
        auto& controller = Launch(config);
        EXPECT_EQ(controller.Status(), ModuleStatus::Disabled) << config;
        EXPECT_EQ(controller.Platform(), nullptr) << config;
    }
    // Checked after all four launches: no request reached the SDK and no key was written, so a
    // disabled module leaves the player's ladder as it was.
    EXPECT_TRUE(PlayInAppUpdates::Instance().Calls("RequestAppUpdateInfo").empty());
    EXPECT_FALSE(Has(kUsed));
    EXPECT_FALSE(Has(InAppUpdateController::LastCheckedVersionKey));
    const auto errors = log.Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("InAppUpdatesConfig is not a valid record") != std::string::npos; }),
              2);
}

TEST_F(InAppUpdatesTest, TheLadderIsThreeSevenSevenUnlessGivenAndAnEmptyOneNeverPrompts) {
    Offer(42);
    auto& standard = Launch();
    EXPECT_EQ(standard.Status(), ModuleStatus::Ready);
    // The cast reaches DaysToShow on the concrete ladder, as the controller hands out the strategy
    // through its interface.
    EXPECT_EQ(dynamic_cast<InAppUpdateStrategy*>(standard.Strategy())->DaysToShow(), (std::vector<int>{3, 7, 7}));
    // -1 stands for no step used yet, since the index counts from 0.
    EXPECT_EQ(prefs.GetInt(kUsed), -1);
    EXPECT_EQ(prefs.GetInt(kSurplus), 0);
    auto& given = Launch(R"({"ShouldInitialize": true, "DaysToShow": [5]})");
    EXPECT_EQ(dynamic_cast<InAppUpdateStrategy*>(given.Strategy())->DaysToShow(), (std::vector<int>{5}))
        << "a given ladder replaces the default instead of joining it";

    Offer(42);
    // An empty list differs from a missing one: a missing DaysToShow gives 3, 7, 7, while [] gives
    // a ladder with no steps. The launches run to day 40, well past day 17 where the default would
    // have finished.
    for (int day = 0; day <= 40; ++day) {
        days->Day = day;
        Launch(R"({"ShouldInitialize": true, "DaysToShow": []})");
    }
    EXPECT_EQ(Starts(), 0u);
}

TEST_F(InAppUpdatesTest, VersionFortyTwoIsOfferedOnDaysThreeTenSeventeenAndFortyThreeStartsAgain) {
    Offer(42);
    std::vector<int> prompted;
    for (int day = 0; day <= 19; ++day)
        if (LaunchOnDay(day)) prompted.push_back(day);
    EXPECT_THAT(prompted, ::testing::ElementsAre(3, 10, 17));
    EXPECT_EQ(prefs.GetInt(InAppUpdateController::LastCheckedVersionKey), 42);
    EXPECT_EQ(prefs.GetString(InAppUpdateController::LastUpdateDetectedDateKey), "2026-03-01T12:00:00.0000000Z")
        << "written once, at the first sighting, in the round-trip form";

    // A version other than the stored one starts a new ladder and a new date. Day 20 becomes its
    // day 0, so the prompts fall on 20 + 3 = 23 and 20 + 10 = 30.
    Offer(43);
    prompted.clear();
    for (int day = 20; day <= 30; ++day)
        if (LaunchOnDay(day)) prompted.push_back(day);
    EXPECT_THAT(prompted, ::testing::ElementsAre(23, 30));
    EXPECT_EQ(prefs.GetString(InAppUpdateController::LastUpdateDetectedDateKey), "2026-03-21T12:00:00.0000000Z");

    // None on day 24 of 42's ladder: it is used up.
    PlayInAppUpdates::Instance().Reset();
    PlayInAppUpdates::Instance().SetClock([this] { return clock->Now(); });
    // 44 differs from the stored 43, so its first sighting is day 0 although the clock has gone
    // back from day 30. Days 0 to 17 use up the three steps, and day 24 is where a further step of
    // 7 would land.
    Offer(44);
    for (int day = 0; day <= 17; ++day) LaunchOnDay(day);
    EXPECT_FALSE(LaunchOnDay(24));
}

TEST_F(InAppUpdatesTest, NotAvailableAndAFailedCheckDeleteTheFourKeys) {
    // Priority 3 matters here: the flexible flow started on day 3 leaves the keys in place until
    // the install, whereas the immediate flow would have deleted them already.
    Offer(42);
    LaunchOnDay(0);
    LaunchOnDay(3);
    ASSERT_TRUE(Has(kUsed) && Has(kSurplus) && Has(InAppUpdateController::LastCheckedVersionKey) &&
                Has(InAppUpdateController::LastUpdateDetectedDateKey));
    // A default script offers no update. The day stays at 3 because Launch does not change it.
    PlayInAppUpdates::Instance().SetUpdate({});
    Launch();
    for (const char* key : {kUsed, kSurplus, InAppUpdateController::LastCheckedVersionKey,
                            InAppUpdateController::LastUpdateDetectedDateKey})
        EXPECT_FALSE(Has(key)) << key;

    // The keys have to exist again before the failing check, or their absence afterwards would
    // prove nothing.
    Offer(42);
    LaunchOnDay(5);
    ASSERT_TRUE(Has(InAppUpdateController::LastCheckedVersionKey));
    PlayInAppUpdates::ScriptedUpdate failing;
    failing.InfoError = Platform::Sdk::AppUpdateErrorCode::ErrorApiNotAvailable;
    PlayInAppUpdates::Instance().SetUpdate(failing);
    LogCapture log;
    auto& controller = Launch();
    EXPECT_FALSE(Has(InAppUpdateController::LastCheckedVersionKey));
    EXPECT_THAT(log.Errors(), ::testing::Contains("ErrorApiNotAvailable"));
    EXPECT_FALSE(dynamic_cast<AndroidPlatform*>(controller.Platform())->IsUpdateInProgress());
}

TEST_F(InAppUpdatesTest, PriorityFourStartsTheImmediateFlowAndClearsTheLadderAtOnce) {
    Offer(42, 4);
    // Records the first sighting; without this launch, day 3 would itself be day 0 of the ladder
    // and start nothing.
    LaunchOnDay(0);
    ASSERT_TRUE(LaunchOnDay(3));
    // Argument 1 is the update type and argument 2 the flag for deleting asset packs. The recorder
    // holds integers as 64-bit values, so the enum is cast before comparing.
    const auto start = PlayInAppUpdates::Instance().Calls("StartUpdate").back();
    EXPECT_EQ(std::get<std::int64_t>(start.Arguments[1]), static_cast<std::int32_t>(Platform::Sdk::AppUpdateType::Immediate));
    EXPECT_EQ(std::get<std::int64_t>(start.Arguments[2]), 0) << "asset packs are not deleted";
    // The flexible flow keeps its keys until the update is installed; here they are gone as soon
    // as the flow has started.
    EXPECT_FALSE(Has(InAppUpdateController::LastCheckedVersionKey));
    EXPECT_FALSE(Has(kUsed));
}

TEST_F(InAppUpdatesTest, PriorityThreeDownloadsFlexiblyAndQueuesOneInstallAheadOfEverything) {
    Offer(42, 3);
    LaunchOnDay(0);
    days->Day = 3;
    // Opened before the launch, because the flow starts and the first state change may be logged
    // within Launch's own three frames.
    LogCapture log;
    auto& controller = Launch();
    auto* platform = controller.Platform();
    ASSERT_EQ(Starts(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(PlayInAppUpdates::Instance().Calls("StartUpdate")[0].Arguments[1]),
              static_cast<std::int32_t>(Platform::Sdk::AppUpdateType::Flexible));
    std::vector<float> progress;
    std::vector<UpdateState> states;
    // The limit of 60 frames, 6 seconds on the manual clock, ends a download that gets stuck; the
    // checks on progress and states then fail instead of the test hanging. States are noted on
    // change, so the list shows their order and not their duration.
    for (int frame = 0; frame < 60 && platform->State() != UpdateState::Downloaded; ++frame) {
        Frame(0.1);
        progress.push_back(platform->DownloadProgress());
        if (states.empty() || states.back() != platform->State()) states.push_back(platform->State());
    }
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_THAT(states, ::testing::ElementsAre(UpdateState::Pending, UpdateState::Downloading, UpdateState::Downloaded));
    int stateLines = 0;
    for (const auto& entry : log.Take()) stateLines += entry.Message.starts_with("[IAU] Update state changed to: ");
    EXPECT_EQ(stateLines, 3) << "a line per change, none per frame";

    // The rating and the permission request wait at 0 and 1; a second download report keeps one entry.
    auto& events = EventManager::Instance();
    int others = 0;
    const UserDistractionsHandler::DistractionAction other([&others] { ++others; return true; }, "Other");
    events.EnqueueDistraction(other, 0);
    // Raised by hand to act as the repeated report; the queue must recognize the same action and
    // not add it twice.
    platform->OnUpdateDownloaded().Raise(UpdateState::Downloaded);
    std::string text;
    EXPECT_EQ(events.DistractionsHandler().LogOfDistractions(text),
              "Priority: 2147483647 Name: TryCompletePendingUpdate\nPriority: 0 Name: Other\n");
    // The install sits at the largest int, so no other priority can come before it. It takes this
    // turn, and Other, at 0, is not run.
    events.EmitOnCanDistractUser();
    EXPECT_EQ(others, 0);
    EXPECT_EQ(PlayInAppUpdates::Instance().Installs(), 1);
    EXPECT_FALSE(Has(InAppUpdateController::LastCheckedVersionKey)) << "applied: the ladder is cleared";
    EXPECT_FALSE(platform->TryCompletePendingUpdate()) << "no flow in progress any more";
    // Other is still queued in the shared event manager and holds a reference to a local counter,
    // so it must be taken out before the test returns.
    events.DequeueDistraction(other);
}

TEST_F(InAppUpdatesTest, AnUpdateInProgressFromAnEarlierLaunchIsQueuedWithoutADownload) {
    Offer(42, 3, UpdateAvailability::DeveloperTriggeredUpdateInProgress);
    // Takes the script set by Offer and adds a failure for the completing call, keeping the
    // availability and version.
    PlayInAppUpdates::ScriptedUpdate update = PlayInAppUpdates::Instance().Update();
    update.CompleteError = Platform::Sdk::AppUpdateErrorCode::ErrorUnknown;
    PlayInAppUpdates::Instance().SetUpdate(update);
    // The day is still 0, so this also shows that a finished download does not wait for the
    // ladder's first step.
    auto& controller = Launch();
    EXPECT_EQ(controller.Platform()->State(), UpdateState::Downloaded);
    EXPECT_EQ(Starts(), 0u);
    std::string text;
    EXPECT_EQ(EventManager::Instance().DistractionsHandler().LogOfDistractions(text),
              "Priority: 2147483647 Name: TryCompletePendingUpdate\n");
    LogCapture log;
    EventManager::Instance().EmitOnCanDistractUser();
    // The error arrives some frames after the completing call, so frames must pass before the log
    // is read.
    Frames(3);
    EXPECT_THAT(log.Errors(), ::testing::Contains("Update failed with error: ErrorUnknown"));
    // A failed install leaves the queue too, so the player is not asked again at the next
    // opportunity.
    EXPECT_EQ(EventManager::Instance().DistractionsHandler().LogOfDistractions(text), "");
}

TEST_F(InAppUpdatesTest, BeforeACheckThePlatformsSayNothingIsKnown) {
    NewWorld();
    // The controller serves merely as the host object the platform needs; it is not initialized,
    // so no check has run.
    auto& host = world->CreateObject("Host").AddComponent<InAppUpdateController>();
    auto android = AndroidPlatform::Create(host);
    EXPECT_EQ(android->GetAppUpdateInfo(), "Availability: N/A \nLatest version: N/A");
    EXPECT_FALSE(android->TryCompletePendingUpdate());
    // With no check behind it the call is refused before it gets to the SDK.
    EXPECT_EQ(PlayInAppUpdates::Instance().Calls("CompleteUpdate").size(), 0u);
    UnsupportedPlatform unsupported;
    EXPECT_EQ(unsupported.GetAppUpdateInfo(), "Platform not supported.");
    EXPECT_FALSE(unsupported.TryCompletePendingUpdate());
}

TEST_F(InAppUpdatesTest, AStoredDateThatDoesNotParseIsReplacedByNowAndTheLadderGoesOn) {
    Offer(42);
    // The stored version must equal the offered one; a different version would write a new date
    // anyway and the unreadable text would not matter.
    prefs.SetInt(InAppUpdateController::LastCheckedVersionKey, 42);
    prefs.SetString(InAppUpdateController::LastUpdateDetectedDateKey, "last tuesday");
    LogCapture log;
    // The replacement date is day 10 itself, so no days have passed and the first step is not due
    // until 10 + 3 = 13.
    EXPECT_FALSE(LaunchOnDay(10));
    EXPECT_EQ(prefs.GetString(InAppUpdateController::LastUpdateDetectedDateKey), "2026-03-11T12:00:00.0000000Z");
    EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("\"last tuesday\" is not a date")));
    EXPECT_TRUE(LaunchOnDay(13)) << "three days after the date written in its place";
}

TEST_F(InAppUpdatesTest, TheMockPlatformFakesAnUpdateAndItsDownload) {
    NewWorld();
    auto& host = world->CreateObject("Host").AddComponent<InAppUpdateController>();
    auto mock = std::make_shared<MockPlatform>(host);
    std::vector<int> answers;
    // An answer of no update is noted as -1, so it could not be mistaken for version 7.
    mock->OnCheckIfUpdateAvailable().Subscribe([&](bool available, int version) { answers.push_back(available ? version : -1); });
    int downloaded = 0;
    mock->OnUpdateDownloaded().Subscribe([&](UpdateState state) { downloaded += state == UpdateState::Downloaded; });
    mock->GenerateFakeUpdate("available", 7);
    // The fake answer comes with a delay: nothing after 0.3 seconds, the version after 0.6.
    Frame(0.3);
    EXPECT_TRUE(answers.empty());
    Frame(0.3);
    EXPECT_EQ(answers, std::vector<int>{7});
    EXPECT_EQ(mock->GetAppUpdateInfo(), "Availability: available\nVersion to download: 7");
    mock->HandleAvailableUpdate();
    EXPECT_EQ(mock->State(), UpdateState::Downloading);
    // Stops at the first download report, or after 7 seconds if none comes.
    for (int i = 0; i < 70 && !downloaded; ++i) Frame(0.1);
    EXPECT_EQ(downloaded, 1);
    EXPECT_FLOAT_EQ(mock->DownloadProgress(), 1.0f);
    EXPECT_TRUE(mock->TryCompletePendingUpdate());
    EXPECT_EQ(mock->State(), UpdateState::Installed);
    // The first call moved the state to Installed, which leaves nothing to complete.
    EXPECT_FALSE(mock->TryCompletePendingUpdate());
}

// Every 5 seconds count as one whole day, with the rest cut off: 14.9 seconds make 2 days, 15 make
// 3. A ladder starting with 3 is therefore due after 15 seconds.
TEST_F(InAppUpdatesTest, TheGraduallyIncreasingClockWalksTheLadderInFiveSecondSteps) {
    double seconds = 0;
    GraduallyIncreasingTimeProvider provider([&seconds] { return seconds; });
    const DateTime start = provider.Now();
    seconds = 14.9;
    EXPECT_DOUBLE_EQ(provider.Now().SecondsSince(start), 2 * 86'400.0);
    seconds = 15;
    EXPECT_DOUBLE_EQ(provider.Now().SecondsSince(start), 3 * 86'400.0);
}

}  // namespace
