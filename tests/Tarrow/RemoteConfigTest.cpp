/*
 * Runs the remote configuration module against a scripted Firebase service and checks what readers
 * see before, during and after its fetch. A test first sets up the server's values, a failure or
 * the debug gate, then calls Start, and then runs frames until InitialFetchDone. Values are looked
 * up among the defaults until a fetch succeeds, after which fetched ones take precedence. However
 * the fetch ends, the tests expect the module to finish. Other tests cover the cache expiration
 * that Firebase derives from the gate, and the defaults record with its paired key and value
 * lists.
 */
#include <algorithm>
#include <stdexcept>

#include "StartupFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/Firebase/API/FirebaseAPI.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "platform/sdk/Crashlytics.h"

using namespace Tarrow;
using DebugMenu::DebugMenuRemoteConfig;
using Modules::Firebase::FirebaseModule;
using Modules::RemoteConfigSystem::RemoteConfigDefaults;
using Modules::RemoteConfigSystem::RemoteConfigSystem;

namespace {

// 28800 seconds, the expiration expected unless debugging is allowed and caching is not asked for.
constexpr std::int64_t kEightHours = 8 * 3600;

class RemoteConfigTest : public StartupFixture {
protected:
    RemoteConfigTest() {
        // Each default has its part: Speed is the one that server values replace, DebugMenuConfig
        // holds JSON for the typed reads, and Empty is a key that exists yet reads as absent.
        defaults_->Defaults = {
            {"Speed", "1"}, {"DebugMenuConfig", R"({"EnabledDebugDeviceTokenIDs":["abc"]})"}, {"Empty", ""}};
        // A closed gate makes this an ordinary device. A test that wants a development build calls
        // MakeGate(true) before Start.
        MakeGate(false);
    }

    // The two modules as the start-up brings them up, without the rest of the library.
    RemoteConfigSystem& Start() {
        FirebaseModule::CreateInstance()->Initialize(std::make_shared<Modules::Firebase::API::FirebaseAPI>());
        ThreadManager::Create();
        // Firebase has to finish before the remote configuration is created. This is an EXPECT
        // because the fatal ASSERT macros need a function returning void, and this one returns a
        // reference.
        EXPECT_TRUE(RunUntil([] { return FirebaseModule::Instance()->InitializationFinished(); }));
        auto& remoteConfig = *RemoteConfigSystem::CreateInstance();
        // Subscribed before Initialize, so that configReady_ counts from the very first raise.
        remoteConfig.OnConfigReady().Subscribe([this] { ++configReady_; });
        remoteConfig.Initialize();
        return remoteConfig;
    }
    // Collects the first argument of each recorded FetchAsync call, in seconds. The length of the
    // result therefore also tells how many fetches were made.
    std::vector<std::int64_t> FetchExpirations() const {
        std::vector<std::int64_t> seconds;
        for (const auto& call : RemoteConfig().Calls("FetchAsync"))
            seconds.push_back(std::get<std::int64_t>(call.Arguments.at(0)));
        return seconds;
    }

    // Times the ready event was raised; the tests that look at it expect exactly one, even after a
    // failed fetch.
    int configReady_ = 0;
};

TEST_F(RemoteConfigTest, DefaultsBeforeTheFetchAndFetchedValuesAfter) {
    ServerHolds(R"({"Speed": "2", "Extra": {"a": 1}})");
    // The delay keeps the fetch open long enough to look at the state in between, when only the
    // defaults can answer.
    RemoteConfig().SetFetchDelay(std::chrono::seconds(3));
    auto& remoteConfig = Start();
    Frame();
    EXPECT_EQ(remoteConfig.Status(), ModuleStatus::Initializing);
    EXPECT_TRUE(remoteConfig.IsFetching());
    EXPECT_EQ(remoteConfig.GetValueString("Speed"), "1");
    // Empty is listed here as a key although reading its value gives nothing.
    EXPECT_EQ(remoteConfig.GetKeys(), (std::vector<std::string>{"DebugMenuConfig", "Empty", "Speed"}));
    EXPECT_TRUE(Logged("Rcs init"));
    EXPECT_EQ(Platform::Sdk::Crashlytics::Instance().LogLines().back(), "Rcs init");

    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    EXPECT_EQ(remoteConfig.Status(), ModuleStatus::Ready);
    EXPECT_TRUE(remoteConfig.InitializationFinished());
    EXPECT_TRUE(remoteConfig.FetchSuccess());
    EXPECT_FALSE(remoteConfig.IsFetching());
    EXPECT_EQ(configReady_, 1);
    // The three reads cover the merge: Speed is replaced by the server's value, Extra exists only
    // on the server and becomes compact JSON, and DebugMenuConfig, which the server lacks, still
    // comes from the defaults.
    EXPECT_EQ(remoteConfig.GetValueString("Speed"), "2");
    EXPECT_EQ(remoteConfig.GetValueString("Extra"), R"({"a":1})");
    EXPECT_EQ(remoteConfig.GetValueString("DebugMenuConfig"), R"({"EnabledDebugDeviceTokenIDs":["abc"]})");

    // Neither a second Initialize nor an explicit request may start another fetch or raise the
    // ready event again once the first attempt is over.
    remoteConfig.Initialize();
    remoteConfig.FetchRemoteConfig();
    Frame(5);
    EXPECT_EQ(RemoteConfig().Calls("FetchAsync").size(), 1u) << "one attempt per run";
    EXPECT_EQ(configReady_, 1);
}

TEST_F(RemoteConfigTest, TypedReadsAndAbsentValues) {
    auto& remoteConfig = Start();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));

    auto data = remoteConfig.GetValue<DebugMenuRemoteConfig::Data>("DebugMenuConfig");
    ASSERT_TRUE(data && data->EnabledDebugDeviceTokenIDs);
    EXPECT_EQ(*data->EnabledDebugDeviceTokenIDs, std::vector<std::string>{"abc"});
    // Four ways of being absent: a key whose default is the empty text, an unknown key, a key that
    // differs only in case, and the empty key. Each gives nullopt from both reads, with no
    // exception from the typed one.
    for (const char* key : {"Empty", "Missing", "debugmenuconfig", ""}) {
        EXPECT_EQ(remoteConfig.GetValueString(key), std::nullopt) << key;
        EXPECT_EQ(remoteConfig.GetValue<DebugMenuRemoteConfig::Data>(key), std::nullopt) << key;
    }
}

TEST_F(RemoteConfigTest, MalformedValuesRaiseToTheReader) {
    // The server's members here are JSON strings whose content is the value, so Wrong arrives as
    // an object with a number where a list of IDs belongs. Unlike in the fake, the quotes are not
    // part of the stored text.
    ServerHolds(R"({"DebugMenuConfig": "{not json", "Wrong": "{\"EnabledDebugDeviceTokenIDs\": 5}",
                    "Blank": "{}"})");
    auto& remoteConfig = Start();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    EXPECT_ANY_THROW(remoteConfig.GetValue<DebugMenuRemoteConfig::Data>("DebugMenuConfig"));
    // This text is valid JSON and still raises, because the 5 does not fit the list; a reader has
    // to expect exceptions from both kinds of mistake.
    EXPECT_ANY_THROW(remoteConfig.GetValue<DebugMenuRemoteConfig::Data>("Wrong"));
    auto blank = remoteConfig.GetValue<DebugMenuRemoteConfig::Data>("Blank");
    ASSERT_TRUE(blank);
    EXPECT_FALSE(blank->IsValidData()) << "an empty object gives a new record";
}

TEST_F(RemoteConfigTest, AFailingConfigReadyListenerDoesNotKeepOthersFromTheirConfiguration) {
    ServerHolds(R"({"DebugMenuConfig": "{not json", "Speed": "5"})");
    auto& remoteConfig = Start();
    // The delegate is given a name because the error report must contain it, which is how the
    // failing listener is found among several.
    remoteConfig.OnConfigReady().Subscribe(Delegate<void()>(
        [&] { remoteConfig.GetValue<DebugMenuRemoteConfig::Data>("DebugMenuConfig"); }, "ReadsMalformed"));
    // Stays empty unless the listener below runs, so the later comparison with "5" proves both
    // that it was called and that the fetched value was already in place by then.
    std::optional<std::string> laterRead;
    remoteConfig.OnConfigReady().Subscribe([&] { laterRead = remoteConfig.GetValueString("Speed"); });

    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    EXPECT_EQ(laterRead, "5");
    EXPECT_EQ(configReady_, 1);
    auto reports = Platform::Sdk::Crashlytics::Instance().NonFatalReports();
    // One failing listener gives one non-fatal report; the exception does not stop the fetch from
    // being marked as done.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].TypeName, "Tarrow.HandledException");
    EXPECT_NE(reports[0].Message.find("ReadsMalformed"), std::string::npos) << reports[0].Message;
}

TEST_F(RemoteConfigTest, FetchThatThrowsEndsInWarningWithTheDefaults) {
    // The call itself throws here, instead of completing with a failure. The module must still
    // raise its ready event, or listeners would wait for a configuration that never comes.
    RemoteConfig().Script("FetchAsync", {.Throw = true});
    auto& remoteConfig = Start();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    EXPECT_TRUE(Logged("Fetch remote config exception"));
    EXPECT_EQ(remoteConfig.Status(), ModuleStatus::Warning);
    EXPECT_FALSE(remoteConfig.FetchSuccess());
    EXPECT_EQ(configReady_, 1);
    EXPECT_EQ(remoteConfig.GetValueString("Speed"), "1");
}

TEST_F(RemoteConfigTest, ThrottledFetchIsReadyWithoutNewValues) {
    ServerHolds(R"({"Speed": "2"})");
    // A throttle that ends an hour ahead makes the service turn the fetch down. The log text is
    // compared only up to the first digit of the remaining time, because the rest depends on how
    // long the test has been running.
    RemoteConfig().SetThrottledUntil(std::chrono::system_clock::now() + std::chrono::hours(1));
    auto& remoteConfig = Start();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    // A fetch that completes with a failure leaves the module Ready, whereas one that throws
    // leaves it in Warning. FetchSuccess is false in both cases, so it is the value that tells
    // whether anything new arrived.
    EXPECT_EQ(remoteConfig.Status(), ModuleStatus::Ready);
    EXPECT_FALSE(remoteConfig.FetchSuccess());
    EXPECT_EQ(remoteConfig.GetValueString("Speed"), "1");
    EXPECT_TRUE(LoggedContaining("Failed to fetch remoteConfig: Throttled\n. Throttle ends in 3"));
    EXPECT_TRUE(Logged("OnFetchComplete RemoteConfig LastFetchStatus: Failure"));
}

TEST_F(RemoteConfigTest, UnreadableServerFileIsAFailedFetch) {
    // The text breaks off inside an array, so there are no members to take over and the default
    // for Speed stays in force.
    ServerHolds("[1, 2");
    auto& remoteConfig = Start();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    EXPECT_FALSE(remoteConfig.FetchSuccess());
    EXPECT_TRUE(Logged("Failed to fetch remoteConfig: Error"));
    EXPECT_EQ(remoteConfig.GetValueString("Speed"), "1");
}

// One row of the expiration table: the four inputs and the seconds that must come out.
struct CacheCase {
    const char* Name;
    bool DevelopmentBuild;
    bool CompanionApp;
    bool CachingEnabled;
    bool DebugDisabled;
    std::int64_t ExpectedSeconds;
};

TEST_F(RemoteConfigTest, CacheExpirationFollowsTheGateAndCachingEnabled) {
    // Either a development build or the companion app opens the gate and brings the expiration
    // down to 0, so each start asks for new values. CachingEnabled takes it back to 28800, and
    // DEBUG_DISABLED closes the gate even when both openers are present, as the last row shows.
    const CacheCase cases[] = {
        {"ordinary device", false, false, false, false, kEightHours},
        {"development build", true, false, false, false, 0},
        {"development build with caching", true, false, true, false, kEightHours},
        {"companion app", false, true, false, false, 0},
        {"companion app with caching", false, true, true, false, kEightHours},
        {"debugging switched off", true, true, false, true, kEightHours},
    };
    FirebaseModule::CreateInstance()->Initialize(std::make_shared<Modules::Firebase::API::FirebaseAPI>());
    auto& firebase = *FirebaseModule::Instance();
    for (const auto& c : cases) {
        // Each row sets or clears the package list, the cached entry and the preference, so that
        // nothing carries over from the row before. The gate is made last, once its inputs are in
        // place.
        device_->InstalledPackages.clear();
        if (c.CompanionApp) InstallCompanionApp();
        if (c.CachingEnabled)
            DataCache::SaveString("CachingEnabled", "CachingEnabled");
        else
            DataCache::RemoveData("CachingEnabled");
        prefs_->SetInt("DEBUG_DISABLED", c.DebugDisabled ? 1 : 0);
        MakeGate(c.DevelopmentBuild);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(firebase.GetConfigCache()).count(),
                  c.ExpectedSeconds)
            << c.Name;
    }
}

TEST_F(RemoteConfigTest, TheFetchAsksForTheGatesCacheExpiration) {
    // Replaces the constructor's closed gate before the start. Caching is not enabled, so the
    // single fetch must carry the 0 of the table's development build row.
    MakeGate(true);
    auto& remoteConfig = Start();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    EXPECT_EQ(FetchExpirations(), std::vector<std::int64_t>{0});
}

TEST_F(RemoteConfigTest, DefaultsRecordNeedsEqualLists) {
    RemoteConfigDefaults record;
    record._keys = std::vector<std::string>{"a", "b", "c"};
    record._values = std::vector<std::string>{"1", "2"};
    // An entry from before the call shows that a mismatch of three keys and two values empties the
    // record instead of leaving old or half-paired entries.
    record.Defaults = {{"stale", "x"}};
    record.OnAfterDeserialize();
    EXPECT_TRUE(record.Defaults.empty());
    EXPECT_TRUE(
        Logged("Discrepancy between keys and values. Keys count:3, values count:2. Defaults isn't "
               "deserialized!"));

    // An absent list counts as one of length 0 in the message, and is not an error of its own.
    record._values.reset();
    record.OnAfterDeserialize();
    EXPECT_TRUE(
        Logged("Discrepancy between keys and values. Keys count:3, values count:0. Defaults isn't "
               "deserialized!"));
}

TEST_F(RemoteConfigTest, ShippedDefaultsLoadAndRoundTrip) {
    auto shipped = RemoteConfigDefaults::Load(HEARTS_ASSETS_DIR "/remote-config/defaults.json");
    EXPECT_FALSE(LoggedContaining("Discrepancy"));
    ASSERT_TRUE(shipped->Defaults.contains("DebugMenuConfig"));
    // Fills _keys from the Defaults map, the opposite direction to OnAfterDeserialize. The copy is
    // sorted before the comparison because the order of the keys is not part of what is checked.
    shipped->OnBeforeSerialize();
    ASSERT_TRUE(shipped->_keys);
    auto keys = *shipped->_keys;
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"DebugMenuConfig", "InventoryConfig", "SharingConfig", "StoreConfig",
                                              "StoreRewardedVideo", "VipConfig"}));

    // A missing file yields an empty record and a log line, not a null pointer, so the result can
    // be read without a check.
    auto missing = RemoteConfigDefaults::Load(root_ / "nothing-here.json");
    EXPECT_TRUE(missing->Defaults.empty());
    EXPECT_TRUE(LoggedContaining("RemoteConfigDefaults: no defaults record at"));
}

TEST_F(RemoteConfigTest, MissingDefaultsRecordIsLoggedAndTheFetchStillRuns) {
    // Dropped before Start, so the module comes up with no defaults at all and Speed can only come
    // from the server.
    defaults_.reset();
    ServerHolds(R"({"Speed": "9"})");
    auto& remoteConfig = Start();
    ASSERT_TRUE(RunUntil([&] { return remoteConfig.InitialFetchDone(); }));
    EXPECT_TRUE(LoggedContaining("Defaults can't be NULL"));
    EXPECT_EQ(remoteConfig.GetValueString("Speed"), "9");
}

}  // namespace
