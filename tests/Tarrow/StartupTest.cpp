/*
 * Runs the library's start-up in a test world and checks which modules are collected, in what
 * order they run and which status they end with. The fixture constructor prepares the gate, the
 * fetch delay and the server content. FirstScene then creates an initializer without starting it,
 * so a test can still change switches or registrations before it calls Initialize. After that the
 * tests step the world with Frame and RunUntil until Initialized or AsyncInitialized holds. The
 * listeners write to events_ along the way, and ExpectFinalStatuses compares the outcome with the
 * tables at the top.
 */
#include <algorithm>
#include <stdexcept>

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "StartupFixture.h"
#include "Tarrow/CustomEventsDataProvider.h"
#include "Tarrow/Versioning/Version.h"
#include "engine/Assets/AssetStore.h"
#include "platform/Files.h"
#include "Tarrow/FileCache/FileCache.h"
#include "Tarrow/Framework/DisableModuleException.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/TarrowInitializer.h"
#include "Tarrow/Modules/InstallationInfo/InstallationInfo.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "platform/sdk/Crashlytics.h"

using namespace Tarrow;
using Modules::Firebase::FirebaseModule;
using Modules::RemoteConfigSystem::RemoteConfigSystem;

namespace {

// Registration order of all 27 modules, which is also the running order while the asynchronous
// group is switched off. Several tests compare whole name lists with it, so a module added or
// moved in the library has to be added or moved here at the same place. ExpectFinalStatuses walks
// it too, so a name missing here would have no status check there.
const std::vector<std::string> kModuleOrder = {"Firebase",
                                               "ThreadManager",
                                               "RemoteConfigSystem",
                                               "ANRWatchCat",
                                               "InAppUpdates",
                                               "OnlineTime",
                                               "NativePopups",
                                               "NativeSharing",
                                               "Native logger",
                                               "FileCache",
                                               "WebResources",
                                               "AppRating",
                                               "AppsFlyer",
                                               "FacebookManager",
                                               "DefaultFrameworks",
                                               "Analytics",
                                               "LocalNotifications",
                                               "DataCloud",
                                               "Inventory",
                                               "Store",
                                               "VIP Status",
                                               "Sharing",
                                               "CrossPromo",
                                               "ATT",
                                               "CustomEventLib",
                                               "Ads",
                                               "AiLogger"};
// Used only for membership through Contains, so its order carries no meaning. With
// EnableAsynchronousInitialization on, these seven leave the synchronous sequence and keep their
// relative order from kModuleOrder, which puts AppsFlyer ahead of Store.
const std::vector<std::string> kAsynchronous = {"RemoteConfigSystem", "Store",      "VIP Status", "Sharing",
                                                "AppsFlyer",          "CrossPromo", "Ads"};
// Built here, or switched off in the declination; every other module is disabled.
const std::vector<std::string> kReadyModules = {
    "Firebase",    "ThreadManager", "RemoteConfigSystem", "OnlineTime", "FileCache", "DataCloud",
    "Inventory",   "Store",         "WebResources",       "VIP Status", "Sharing",   "AppsFlyer",
    "FacebookManager", "Analytics", "DefaultFrameworks", "CustomEventLib", "ANRWatchCat", "NativePopups",
    "NativeSharing", "Native logger",
    "LocalNotifications", "AppRating", "ATT", "CrossPromo", "Ads"};

// Keeps the table's order, so one EXPECT_EQ on the result catches a missing, extra, doubled or
// misplaced module at once.
std::vector<std::string> Names(const TarrowInitializer::ModuleTable& table) {
    std::vector<std::string> names;
    for (const auto& info : table) names.push_back(info->Name);
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class StartupTest : public StartupFixture {
protected:
    // The two-second delay leaves a window in which Firebase has answered and the fetch has not.
    // The tests look at the waiting states inside that window.
    StartupTest() {
        MakeGate(false);
        RemoteConfig().SetFetchDelay(std::chrono::seconds(2));
        ServerHolds(R"({"Greeting":"hello"})");
    }

    // Only creates the initializer and subscribes; nothing is collected until CollectModules or
    // Initialize is called. These listeners are the first that the tests add, so listeners
    // subscribed later by a test stand behind them.
    TarrowInitializer& FirstScene() {
        auto& initializer = TarrowInitializer::CreateForFirstScene(World());
        initializer.OnInitialized.Subscribe([this] { events_.push_back("OnInitialized"); });
        initializer.OnAsyncInitialized.Subscribe([this] { events_.push_back("OnAsyncInitialized"); });
        return initializer;
    }
    // Looks through both groups. An unknown name records a failure and yields
    // WaitingInitialization instead of dereferencing an empty result, so the calling test can go
    // on and report its other modules.
    static ModuleStatus StatusOf(const TarrowInitializer& initializer, const std::string& name) {
        auto info = TarrowInitializer::Find(initializer.AllModules(), name);
        EXPECT_TRUE(info) << name;
        return info ? info->GetStatus() : ModuleStatus::WaitingInitialization;
    }
    // Meant to be called once AsyncInitialized holds. That flag alone is not enough for a
    // comparison, because some modules settle their status later than the sequence ends.
    void ExpectFinalStatuses(const TarrowInitializer& initializer) {
        // Analytics is ready once its backends have answered, a few frames after its init action; the ad
        // module once its set-up has run on its own.
        RunUntil([&] {
            // The result of this wait is not asserted. If a module stays in Initializing, the loop
            // below reports it by name.
            return StatusOf(initializer, "Analytics") != ModuleStatus::Initializing &&
                   StatusOf(initializer, "Ads") != ModuleStatus::Initializing;
        });
        // Three outcomes are possible: AiLogger stays in Initializing, the 25 names in
        // kReadyModules are Ready, and whatever is left must be Disabled. With the present tables
        // only InAppUpdates is left.
        for (const auto& name : kModuleOrder) {
            // The reasoning log waits for a debug device, which this gate does not report.
            const ModuleStatus expected = name == "AiLogger"                ? ModuleStatus::Initializing
                                          : Contains(kReadyModules, name) ? ModuleStatus::Ready
                                                                          : ModuleStatus::Disabled;
            EXPECT_EQ(StatusOf(initializer, name), expected) << name;
        }
    }

    // Compared as a whole list, which proves that OnInitialized came before OnAsyncInitialized and
    // that neither fired twice.
    std::vector<std::string> events_;
};

TEST_F(StartupTest, SynchronousStartWaitsForFirebaseThenTheFirstFetch) {
    auto& initializer = FirstScene();
    // Frames alone must not start anything. Five of them pass before the explicit Initialize call,
    // and no module instance may exist by then.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(initializer.ModulesCollected()) << "the first scene starts the library only after consent";
    EXPECT_EQ(FirebaseModule::Instance(), nullptr);

    initializer.Initialize();
    // Initialize collects the modules itself when that has not happened yet, so the table is
    // complete as soon as the call returns, although Firebase is still initializing.
    EXPECT_EQ(Names(initializer.Modules()), kModuleOrder);
    EXPECT_TRUE(initializer.AsynchronousModules().empty());
    EXPECT_EQ(World().GetTime().TargetFrameRate(), 60);
    EXPECT_TRUE(Logged("No config file for Tarrow was found in Resources"));
    EXPECT_EQ(StatusOf(initializer, "Firebase"), ModuleStatus::Initializing);
    EXPECT_EQ(StatusOf(initializer, "ThreadManager"), ModuleStatus::WaitingInitialization)
        << "Firebase holds the sequence until its dependency check has answered";

    // Two frames carry the sequence past the dependency check and ThreadManager up to the fetch,
    // which then holds it in turn.
    Frame();
    Frame();
    EXPECT_EQ(StatusOf(initializer, "Firebase"), ModuleStatus::Ready);
    EXPECT_EQ(StatusOf(initializer, "ThreadManager"), ModuleStatus::Ready);
    EXPECT_EQ(StatusOf(initializer, "RemoteConfigSystem"), ModuleStatus::Initializing);
    EXPECT_EQ(StatusOf(initializer, "ANRWatchCat"), ModuleStatus::WaitingInitialization);

    // 1.5 s is still short of the 2 s delay, so neither the fetch nor the synchronous group may be
    // finished here.
    Frame(1.5);
    EXPECT_FALSE(RemoteConfigSystem::Instance()->InitialFetchDone()) << "the fetch answers after 2 s";
    EXPECT_FALSE(initializer.Initialized());

    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    // With no asynchronous modules both events still fire, in the same order. Code that listens to
    // OnAsyncInitialized therefore works with either setting.
    EXPECT_EQ(events_, (std::vector<std::string>{"OnInitialized", "OnAsyncInitialized"}));
    EXPECT_EQ(RemoteConfigSystem::Instance()->GetValueString("Greeting"), "hello");
    ExpectFinalStatuses(initializer);

    // The log walks the modules in order with the two waits in their places.
    const int firebase = IndexOf("InitializeModule Firebase");
    const int waitFirebase = IndexOf("Waiting Firebase module being initialized...");
    const int firebaseDone = IndexOf("Firebase module initialization finished");
    const int threadManager = IndexOf("InitializeModule ThreadManager");
    const int waitRemote = IndexOf("Waiting Remote config being initializing...");
    const int remoteDone = IndexOf("Remote Config initialization finished");
    const int anr = IndexOf("InitializeModule ANRWatchCat");
    const int aiLogger = IndexOf("InitializeModule AiLogger");
    // Only the first index needs a lower bound. Each later one must be strictly greater than the
    // one before, so a negative index for a line that was never logged cannot slip through the
    // chain.
    EXPECT_GE(firebase, 0);
    EXPECT_LT(firebase, waitFirebase);
    EXPECT_LT(waitFirebase, firebaseDone);
    EXPECT_LT(firebaseDone, threadManager);
    EXPECT_LT(threadManager, waitRemote);
    EXPECT_LT(waitRemote, remoteDone);
    EXPECT_LT(remoteDone, anr);
    EXPECT_LT(anr, aiLogger);

    World().AddScene("Game", [](Engine::World&) {});
    World().LoadScene("Game");
    Frame();
    // Compares addresses, so a second initializer created in the new scene would fail here even if
    // it had the same state.
    EXPECT_EQ(TarrowInitializer::Instance(), &initializer) << "it survives into the game scene";
}

TEST_F(StartupTest, TheCrashLogStartsWithTheLibraryVersionAndOnlyThoseModulesHaveFactories) {
    TempFolder assets;
    ASSERT_TRUE(Platform::Files::WriteText(Platform::Files::Join(assets.Path(), "tarrow-version.txt"), "4.2.0"));
    // The asset store and the version reset have to come before Initialize, because the version
    // line is the first thing the start-up writes to the crash log.
    ServiceLocator<Engine::AssetStore>::SetInstance(std::make_shared<Engine::AssetStore>(assets.Path()));
    Versioning::Version::ResetForTests();
    auto& initializer = FirstScene();
    initializer.Initialize();
    const auto lines = Platform::Sdk::Crashlytics::Instance().LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "QV 4.2.0");
    // Guards the access to lines[1] below; an ASSERT ends the test here instead of reading past
    // the end.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], Modules::InstallationInfo::InstallationInfo::InfoString()) << "the installation summary next";
    // rfind with position 0 can only match at the very start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(lines[1].rfind("Launch Type: ", 0), 0u);

    // The comparison below works in both directions: a listed module without a factory fails, and
    // so does an unlisted one that has gained a factory. Sixteen modules are listed; the other
    // eleven, ThreadManager and Ads among them, are registered without one.
    const std::vector<std::string> withFactory = {"Firebase",  "RemoteConfigSystem", "OnlineTime", "FileCache",
                                                  "WebResources", "AppRating",       "AppsFlyer",  "DataCloud",
                                                  "Inventory", "Store",             "CrossPromo", "ATT",               "CustomEventLib", "AiLogger",
                                                  "LocalNotifications", "InAppUpdates"};
    for (const auto& info : initializer.AllModules())
        EXPECT_EQ(static_cast<bool>(info->CreateInstance), Contains(withFactory, info->Name)) << info->Name;
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    const auto ads = TarrowInitializer::Find(initializer.AllModules(), "Ads");
    ASSERT_TRUE(ads->StatusProvider);
    // Ruling out null first gives the next comparison its meaning, since two null pointers would
    // also be equal.
    EXPECT_NE(ads->StatusProvider(), nullptr);
    EXPECT_EQ(ads->StatusProvider(), Modules::Advertisement::Ads::Instance()) << "the module's own status";
    ExpectFinalStatuses(initializer);
    const auto after = Platform::Sdk::Crashlytics::Instance().LogLines();
    // Counted again after the whole start, because the check on the front line would not notice a
    // second version line written later.
    EXPECT_EQ(std::count(after.begin(), after.end(), "QV 4.2.0"), 1) << "once a start";

    // The locator and the version hold static state that outlives this test, while assets is local
    // to it. Both are put back so that later tests do not start with this folder's version.
    ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
    Versioning::Version::ResetForTests();
}

// Uses a plain TEST without the start-up fixture, so no initializer runs here and the provider has
// to cope without an ads instance.
TEST(CustomEventsDataProviderTest, AnswersZeroWhileThereIsNoAdsModule) {
    CustomEventsDataProvider provider;
    EXPECT_EQ(provider.InterstitialRatio(), 0.0f);
    EXPECT_EQ(provider.AllAdsRatio(), 0.0f);
    EXPECT_EQ(provider.CumulativeLtv(), 0);
}

TEST_F(StartupTest, AsynchronousGroupFollowsOnInitialized) {
    // Has to be set before Initialize, since collecting the modules is what sorts them into the
    // two groups.
    declination_->Android.EnableAsynchronousInitialization = true;
    auto& initializer = FirstScene();
    // Starts as true, so the later EXPECT_FALSE also fails when the listener is never called.
    bool fetchDoneAtOnInitialized = true;
    initializer.OnInitialized.Subscribe(
        [&] { fetchDoneAtOnInitialized = RemoteConfigSystem::Instance()->InitialFetchDone(); });
    initializer.Initialize();

    auto expectedSync = kModuleOrder;
    // Removing the seven asynchronous names from the 27 leaves 20 that must keep their relative
    // order.
    std::erase_if(expectedSync, [](const auto& name) { return Contains(kAsynchronous, name); });
    EXPECT_EQ(Names(initializer.Modules()), expectedSync);
    EXPECT_EQ(Names(initializer.AsynchronousModules()),
              (std::vector<std::string>{"RemoteConfigSystem", "AppsFlyer", "Store", "VIP Status", "Sharing",
                                        "CrossPromo", "Ads"}));
    EXPECT_EQ(Names(initializer.AllModules()).front(), "Firebase");
    // AiLogger closes kModuleOrder, yet Ads comes last here, which shows that AllModules lists the
    // synchronous group first and the asynchronous one after it.
    EXPECT_EQ(Names(initializer.AllModules()).back(), "Ads");

    ASSERT_TRUE(RunUntil([&] { return initializer.Initialized(); }));
    EXPECT_FALSE(fetchDoneAtOnInitialized) << "the remote configuration starts after OnInitialized";
    // Checked without another frame in between. The delayed fetch belongs to the second group, so
    // the two flags cannot become true together.
    EXPECT_FALSE(initializer.AsyncInitialized());
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    EXPECT_EQ(events_, (std::vector<std::string>{"OnInitialized", "OnAsyncInitialized"}));
    ExpectFinalStatuses(initializer);
}

TEST_F(StartupTest, FailingAndDisablingInitActionsDoNotStopTheSequence) {
    auto& initializer = FirstScene();
    // Collecting first is what makes the next two calls replacements. Initialize then keeps the
    // existing table instead of collecting again, so the replaced actions are the ones that run.
    initializer.CollectModules();
    initializer.AddModule("Analytics", [] { throw std::runtime_error("no analytics today"); });
    // DisableModuleException is a way to opt out, not an error: the module ends as Disabled and
    // adds no report, while the runtime_error above gives Error, a log line and a report.
    initializer.AddModule("DataCloud", [] { throw DisableModuleException(); });
    initializer.Initialize();
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));

    EXPECT_EQ(Names(initializer.Modules()), kModuleOrder) << "a replaced module keeps its place";
    auto analytics = TarrowInitializer::Find(initializer.Modules(), "Analytics");
    EXPECT_EQ(analytics->GetStatus(), ModuleStatus::Error);
    EXPECT_TRUE(analytics->InitializingException);
    EXPECT_EQ(StatusOf(initializer, "DataCloud"), ModuleStatus::Disabled);
    EXPECT_EQ(StatusOf(initializer, "AiLogger"), ModuleStatus::Initializing)
        << "the sequence went on to the last module, which waits for a debug device";
    EXPECT_TRUE(Logged("Analytics initialization error: no analytics today \n StackTrace "));

    // Modules that run without an Android side here report their own handled failures beside these.
    auto reports = Platform::Sdk::Crashlytics::Instance().NonFatalReports();
    // Filtering by type name keeps the count exact. DataCloud throws as well but must not show up,
    // so the two reports left are Analytics and then Inventory, in running order.
    std::erase_if(reports, [](const auto& report) { return report.TypeName != "Tarrow.InitializeModuleException"; });
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Message, "Analytics initialization");
    EXPECT_EQ(reports[1].Message, "Inventory initialization") << "the inventory needs the data cloud";
    EXPECT_EQ(StatusOf(initializer, "Inventory"), ModuleStatus::Error);
}

TEST_F(StartupTest, AThrowingOnInitializedListenerLeavesTheRestOfTheStartUpRunning) {
    // Switched on so that a whole group is still to run after OnInitialized; a listener's
    // exception that escaped would keep that group from starting.
    declination_->Android.EnableAsynchronousInitialization = true;
    auto& initializer = FirstScene();
    initializer.OnInitialized.Subscribe([] { throw std::runtime_error("listener broke"); });
    bool laterListenerCalled = false;
    // Subscribed after the throwing listener, so it is reached only if each listener's failure is
    // caught separately and not once around the whole list.
    initializer.OnInitialized.Subscribe([&] { laterListenerCalled = true; });
    initializer.Initialize();

    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    EXPECT_TRUE(laterListenerCalled);
    EXPECT_TRUE(LoggedContaining("a listener of OnInitialized"));
    EXPECT_TRUE(LoggedContaining("listener broke"));
    EXPECT_EQ(events_, (std::vector<std::string>{"OnInitialized", "OnAsyncInitialized"}));
    ExpectFinalStatuses(initializer);
}

TEST_F(StartupTest, FirebaseDependencyFailureDoesNotHoldTheStartUp) {
    // Set before Initialize because the check runs during Firebase's init action. The wait ends on
    // an answer of either kind, so a failed answer marks the module and releases the sequence.
    Platform::Sdk::FirebaseApp::Instance().SetDependencyStatus(
        Platform::Sdk::DependencyStatus::UnavailableMissing);
    auto& initializer = FirstScene();
    initializer.Initialize();
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    EXPECT_EQ(StatusOf(initializer, "Firebase"), ModuleStatus::Error);
    EXPECT_TRUE(Logged("[Firebase] Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(StatusOf(initializer, "ThreadManager"), ModuleStatus::Ready);
    // The instance still exists after the failure, and the token keeps this placeholder text, so
    // callers get a string without a successful start.
    EXPECT_EQ(FirebaseModule::Instance()->FirebaseTokenID(), "EmptyToken");
}

TEST_F(StartupTest, FetchThatDoesNotAnswerHoldsTheSynchronousGroup) {
    // A held call answers only when the test releases it, whatever time passes, which overrides
    // the two-second delay from the constructor.
    RemoteConfig().Script("FetchAsync", {.Delivery = Platform::Sdk::SdkDelivery::Held});
    auto& initializer = FirstScene();
    initializer.Initialize();
    // 100 frames of one second are fifty times the usual delay. The sequence has no time limit of
    // its own that would let it pass the fetch within that span.
    for (int i = 0; i < 100; ++i) Frame(1);
    EXPECT_FALSE(initializer.Initialized());
    EXPECT_EQ(StatusOf(initializer, "RemoteConfigSystem"), ModuleStatus::Initializing);
    EXPECT_EQ(StatusOf(initializer, "ANRWatchCat"), ModuleStatus::WaitingInitialization);

    // Exactly one held call shows that the long wait did not start further fetches.
    EXPECT_EQ(RemoteConfig().ReleaseHeld("FetchAsync"), 1);
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    ExpectFinalStatuses(initializer);
}

TEST_F(StartupTest, InitializerOnAwakeStartsItselfAndASecondStartChangesNothing) {
    // Builds the component directly instead of through CreateForFirstScene. On this path it starts
    // by itself, which is why the modules are collected right after AddComponent with no call to
    // Initialize.
    auto& object = World().CreateObject("TarrowInitializer");
    auto& initializer = object.AddComponent<TarrowInitializer>();
    EXPECT_TRUE(initializer.ModulesCollected());
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    // Taken as a baseline, so the check below is about additional calls and does not depend on how
    // many a normal start makes.
    const auto calls = Platform::Sdk::FirebaseApp::Instance().Calls("CheckAndFixDependenciesAsync").size();

    initializer.CollectModules();
    initializer.Initialize();
    Frame();
    EXPECT_EQ(initializer.AllModules().size(), kModuleOrder.size());
    EXPECT_EQ(Platform::Sdk::FirebaseApp::Instance().Calls("CheckAndFixDependenciesAsync").size(), calls);
    ExpectFinalStatuses(initializer);
}

TEST_F(StartupTest, CollectingWithoutADeclinationFailsAndCanBeRetried) {
    auto& initializer = FirstScene();
    // Removes the object that holds the declination before anything is collected, since collecting
    // reads its switches.
    World().Destroy(declination_->Owner());
    EXPECT_THROW(initializer.CollectModules(), std::runtime_error);
    // The flag must stay false after a failure; if it were set, the second CollectModules would
    // count as a repeat and do nothing.
    EXPECT_FALSE(initializer.ModulesCollected());
    EXPECT_TRUE(initializer.Exception());

    Frame();
    World().CreateObject("AppDeclinationManager").AddComponent<AppDeclinationManager>();
    initializer.CollectModules();
    EXPECT_TRUE(initializer.ModulesCollected());
    // An exact match also shows that the failed attempt left no entries behind that the retry
    // would have doubled.
    EXPECT_EQ(Names(initializer.Modules()), kModuleOrder);
}

TEST_F(StartupTest, SwitchedOnVipStartsTheServiceAndSwitchedOnSharingStartsTheShareManager) {
    // With these switches off both modules also end as Ready, so the status alone proves nothing
    // here. The test therefore looks at the service instance and the share platform as well.
    declination_->Android.VipEnabled = true;
    declination_->Android.SharingEnabled = true;
    auto& initializer = FirstScene();
    initializer.Initialize();
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    EXPECT_EQ(StatusOf(initializer, "VIP Status"), ModuleStatus::Ready) << "the subscriptions answer at once";
    ASSERT_NE(Modules::VipStatus::VipStatus::UnsafeInstance(), nullptr);
    EXPECT_EQ(Modules::VipStatus::VipStatus::UnsafeInstance()->Status(), ModuleStatus::Ready);
    EXPECT_EQ(StatusOf(initializer, "Sharing"), ModuleStatus::Ready);
    EXPECT_NE(Modules::Sharing::ShareManager::Instance().SharePlatform(), nullptr);
    // The share manager is a static instance that outlives the world, so its platform is cleared
    // for the tests that follow.
    Modules::Sharing::ShareManager::Instance().ResetForTests();
}

TEST_F(StartupTest, RegistrationRulesForLaterModules) {
    auto& initializer = FirstScene();
    initializer.CollectModules();
    int firstRuns = 0;
    initializer.AddModuleAtTheBeginning<ThreadManager>("First", {}, [&] { ++firstRuns; });
    // Shares the counter with the module above. The name Firebase is taken, so this action must be
    // dropped and firstRuns ends at 1 instead of 2. AddModule behaves differently and replaces an
    // entry of the same name.
    initializer.AddModuleAtTheBeginning<ThreadManager>("Firebase", {}, [&] { ++firstRuns; });
    EXPECT_EQ(Names(initializer.Modules()).front(), "First");
    EXPECT_EQ(initializer.Modules().size(), kModuleOrder.size() + 1)
        << "a registered name is not added again";
    initializer.AddModuleAtTheBeginning<ThreadManager>(
        "Later", {}, [] {}, /*asynchronous=*/true);
    EXPECT_EQ(Names(initializer.AsynchronousModules()), std::vector<std::string>{"Later"})
        << "at the beginning, the asynchronous request needs no switch";

    // A factory that fails marks its module before the routine, which still runs its init action.
    bool failedModuleInitialized = false;
    // Two failures are kept apart here: the throwing factory is logged while Initialize runs,
    // before any further frame, yet the init action is called later and its success turns the
    // status into Ready.
    initializer.AddModule<ThreadManager>(
        "Broken", []() -> ThreadManager* { throw std::runtime_error("no factory today"); },
        [&] { failedModuleInitialized = true; });
    initializer.Initialize();
    EXPECT_TRUE(Logged("Broken initialization error: no factory today \n StackTrace "));
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    EXPECT_TRUE(failedModuleInitialized);
    EXPECT_EQ(StatusOf(initializer, "Broken"), ModuleStatus::Ready);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(Modules::Firebase::FirebaseModule::Instance()->Status(), ModuleStatus::Ready);
    // FileCache and Firebase are asked directly here and not through the table, to show that the
    // start-up passes the status on to the instance itself.
    EXPECT_EQ(FileCache::Instance()->Status(), ModuleStatus::Ready)
        << "the start-up sets a module's outside status";
}

TEST_F(StartupTest, AModuleAlreadyReadyIsSkipped) {
    auto& initializer = FirstScene();
    initializer.CollectModules();
    // The status provider below returns the address of this instance, so it has to exist and be
    // Ready before the sequence reaches FileCache.
    auto& cache = *FileCache::CreateInstance();
    cache.SetStatusFromOutside(ModuleStatus::Ready);
    int runs = 0;
    initializer.AddModule(
        "FileCache", [&] { ++runs; }, [&cache]() -> IModuleStatus* { return &cache; });
    initializer.Initialize();
    ASSERT_TRUE(RunUntil([&] { return initializer.AsyncInitialized(); }));
    EXPECT_EQ(runs, 0);
    // A skipped module leaves no log line either, so the missing line tells a skip from an action
    // that ran and did nothing.
    EXPECT_FALSE(Logged("InitializeModule FileCache"));
}

}  // namespace
