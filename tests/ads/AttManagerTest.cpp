// The tracking-prompt decision on a fresh store: the Android provider's fixed answer, the decision table
// through the test provider, and the inputs cached for the next launch.
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "MockInventory.h"
#include "RemoteConfigSystemFake.h"
#include "StoreFixture.h"
#include "TestAttProvider.h"
#include "VipStatusFake.h"
#include "Tarrow/Configuration/AppDeclinationAndroid.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"

namespace {

using namespace Tarrow;
using namespace Tarrow::Modules::Att;
using Data = AttManagerDependencyHandler::Data;
using ::testing::HasSubstr;

// The inventory module's status beside the in-memory items.
class InventoryWithStatus : public Modules::Inventory::MockInventory, public IModuleStatus {
public:
    // Status hands back a plain field, so a test changes the readiness by assignment and no event
    // goes out. The module can notice that change only by reading Status again, which the
    // late-inputs test gives it a Frame to do.
    ModuleStatus Status() const override { return status; }
    ModuleStatus status = ModuleStatus::Ready;
};

class AttManagerTest : public StoreFixture {
protected:
    // The switches on TestAttProvider are static and outlive a test, so they are reset here and
    // again in the destructor. The remote config starts as fetched but without "att_config", which
    // the manager reads as ShowForOldUsers being true.
    AttManagerTest() {
        TestAttProvider::ResetSwitches();
        declination.VipEnabled = true;
        remoteConfig.Initialize(R"({"Other":1})");
    }
    // This has to happen in the derived destructor: events, vip and inventory are members of this
    // class and are already destroyed when the StoreFixture destructor runs. One test calls
    // EndWorld itself, so a second call has to be harmless.
    ~AttManagerTest() override {
        EndWorld();  // the module leaves the hub before the hub goes
        TestAttProvider::ResetSwitches();
    }

    // A saved string under the event library's id is what makes the user count as existing. Call
    // it before the manager starts, because the decision can fall inside Initialize.
    static void ExistingUser() { DataCache::SaveString(CustomEvents::CustomEventLib::DataId, "{}"); }
    // Plants the record an earlier launch would have left. It has to be in the store before Start,
    // or the decision has already been made without it.
    static void Cache(const Data& data) { DataCache::SaveData(AttManagerDependencyHandler::DataPrefKey, data); }
    static std::optional<Data> Cached() { return AttManagerDependencyHandler::CachedData(); }

    // Subscribes before Initialize runs. A provider that answers at once raises both events inside
    // Initialize, and a listener added after that gets no replay, so shown and changes would stay
    // empty.
    AttManager& Create() {
        auto& manager = *AttManager::CreateInstance();
        manager.OnAttShown.Subscribe([this] { ++shown; });
        manager.OnAttStatusChanged.Subscribe([this, &manager](AttStatus status) {
            changes.push_back(status);
            // Samples the module status from inside the event, which is the only moment that shows
            // whether the event comes before or after the change to Ready.
            statusWhenChanged = manager.Status();
        });
        return manager;
    }
    AttManager& Start(std::unique_ptr<IAttProvider> provider) {
        auto& manager = Create();
        manager.Initialize(&remoteConfig, events, declination, &vip, &inventory, std::move(provider));
        return manager;
    }
    // Started with a test provider that stays reachable.
    AttManager& StartWithTestProvider() {
        // The raw pointer is taken before the move, since ownership passes to the manager and
        // owned is null afterwards. Tests use provider to read counters and to answer the prompt,
        // and the one that ends the world early reads its counters first.
        auto owned = std::make_unique<TestAttProvider>();
        provider = owned.get();
        return Start(std::move(owned));
    }

    Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    EventManager events;
    AppDeclinationAndroid declination;
    Modules::VipStatus::VipStatusFake vip;
    InventoryWithStatus inventory;
    TestAttProvider* provider = nullptr;
    int shown = 0;
    std::vector<AttStatus> changes;
    // Starts at a value the event test does not expect, so finding Initializing there proves that
    // the listener ran.
    ModuleStatus statusWhenChanged = ModuleStatus::WaitingInitialization;
};

// Each input here speaks for a prompt: an existing user, a cached record with the switch on and no
// no-ads answer, and a remote switch that is on. With the test provider the same cached record
// does prompt, so the Disabled answer must come from the provider that Initialize picks when none
// is passed.
TEST_F(AttManagerTest, TheAndroidProviderDecidesDisabledInsideInitializeWhateverTheInputs) {
    ExistingUser();
    Cache({true, false, false});
    remoteConfig.Initialize(R"({"att_config":{"ShowForOldUsers":true}})");
    auto& manager = Create();
    EXPECT_EQ(manager.Status(), ModuleStatus::WaitingInitialization);
    manager.Initialize(&remoteConfig, events, declination, &vip, &inventory);

    EXPECT_EQ(manager.Status(), ModuleStatus::Ready);
    EXPECT_EQ(manager.CurrentAttStatus(), AttStatus::Disabled);
    EXPECT_EQ(changes, std::vector<AttStatus>{AttStatus::Disabled});
    EXPECT_EQ(statusWhenChanged, ModuleStatus::Initializing) << "raised just before Ready";
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(manager.ProviderVersion(), "AndroidAttProvider");
    EXPECT_FALSE(manager.EvaluateAttNeed({true, false, false}));

    // Covers two ways a second event could slip out: a replay to a listener that arrives after the
    // decision, and a repeated Initialize. The frames give a deferred call time to show up.
    int late = 0;
    manager.OnAttStatusChanged.Subscribe([&](AttStatus) { ++late; });
    for (int i = 0; i < 3; ++i) Frame();
    manager.Initialize(&remoteConfig, events, declination, &vip, &inventory);
    EXPECT_EQ(late, 0) << "a later subscriber reads Status and CurrentAttStatus instead";
    EXPECT_EQ(changes.size(), 1u) << "once a launch, also when initialised again";
}

// One row of the decision table. The cached values are in the order remote switch, VIP no-ads,
// no-ads item; nullopt means no record in the store. acceptOnShow matters only in rows that
// prompt.
struct DecisionCase {
    const char* name;
    bool newUser;
    std::optional<Data> cached;
    bool providerEnabled;
    bool acceptOnShow;
    bool prompted;
    AttStatus status;
};

class AttDecisionTest : public AttManagerTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(AttDecisionTest, PromptsExactlyWhenTheDecisionNeedsIt) {
    const auto& c = GetParam();
    // Nothing this launch resolves all three inputs at once, so the decision reads the earlier record.
    remoteConfig.SetInitialFetchDone(false);
    if (!c.newUser) ExistingUser();
    if (c.cached) Cache(*c.cached);
    // Both switches have to be set before StartWithTestProvider, because the provider is asked and
    // answers within that call.
    TestAttProvider::IsProviderEnabled = c.providerEnabled;
    TestAttProvider::AcceptAttOnShow = c.acceptOnShow;
    auto& manager = StartWithTestProvider();

    EXPECT_EQ(provider->Shown, c.prompted ? 1 : 0);
    EXPECT_EQ(shown, c.prompted ? 1 : 0) << "OnAttShown follows the request to show";
    EXPECT_EQ(changes, std::vector<AttStatus>{c.status});
    EXPECT_EQ(manager.CurrentAttStatus(), c.status);
    EXPECT_EQ(manager.Status(), ModuleStatus::Ready);
    EXPECT_EQ(provider->Initialized, 1);
    EXPECT_EQ(provider->IsNewUser, c.newUser);
    // The provider is told the remote switch on its own, before the no-ads answers count. For
    // OldUserWithVipNoAds the record is {true, true, false}: ShouldShowForOldUsers is true
    // although no prompt follows.
    const bool cachedRemote = !c.newUser && c.cached && c.cached->RemoteConfigValue;
    EXPECT_EQ(provider->ShouldShowForOldUsers, cachedRemote) << "a new user starts from a fresh record";
    EXPECT_EQ(manager.ProviderVersion(), "TestAttProvider");
}

// A new user is prompted whatever the cached record says, unless the provider is not enabled. An
// existing user needs the switch on and both no-ads answers false: {true, false, false} prompts,
// while {true, true, false} and {true, false, true} end as Disabled. The names become test names,
// so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttDecisionTest,
    ::testing::Values(
        DecisionCase{"NewUserDeclines", true, std::nullopt, true, false, true, AttStatus::Declined},
        DecisionCase{"NewUserAccepts", true, std::nullopt, true, true, true, AttStatus::Accepted},
        DecisionCase{"NewUserIgnoresACachedNoAdsAnswer", true, Data{false, true, true}, true, false, true,
                     AttStatus::Declined},
        DecisionCase{"OldUserWithTheSwitchOn", false, Data{true, false, false}, true, true, true, AttStatus::Accepted},
        DecisionCase{"OldUserWithTheSwitchOff", false, Data{false, false, false}, true, true, false,
                     AttStatus::Disabled},
        DecisionCase{"OldUserWithoutRecord", false, std::nullopt, true, true, false, AttStatus::Disabled},
        DecisionCase{"OldUserWithVipNoAds", false, Data{true, true, false}, true, true, false, AttStatus::Disabled},
        DecisionCase{"OldUserWithNoAdsItem", false, Data{true, false, true}, true, true, false, AttStatus::Disabled},
        DecisionCase{"ProviderNotHandlingIt", true, std::nullopt, false, true, false, AttStatus::Disabled}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttManagerTest, WhileThePromptIsOpenTheModuleWaitsAndALateSubscriberGetsOneCall) {
    auto owned = std::make_unique<TestAttProvider>();
    // Set before Start, because the prompt is shown during Initialize. With no answer given, the
    // manager stays in Initializing and has raised only OnAttShown.
    owned->AnswerAtOnce = false;
    provider = owned.get();
    auto& manager = Start(std::move(owned));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(manager.Status(), ModuleStatus::Initializing);
    EXPECT_TRUE(changes.empty());

    // This listener is late for the prompt but early for the decision, so it still gets the event.
    // The difference from the Android case is that nothing has been decided yet.
    std::vector<AttStatus> late;
    manager.OnAttStatusChanged.Subscribe([&](AttStatus status) { late.push_back(status); });
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(manager.Status(), ModuleStatus::Initializing) << "no time limit";
    provider->Answer(true);
    provider->Answer(false);
    EXPECT_EQ(late, std::vector<AttStatus>{AttStatus::Accepted}) << "a second answer decides nothing";
    EXPECT_EQ(manager.CurrentAttStatus(), AttStatus::Accepted);
    EXPECT_EQ(manager.Status(), ModuleStatus::Ready);
}

TEST_F(AttManagerTest, AThrowingStatusListenerDoesNotStopTheDecision) {
    auto& manager = Create();
    // Sits between the fixture's listener and the counting one. The exception must be caught per
    // listener: if it escaped, the counter would stay at 0 and the module would not reach Ready.
    manager.OnAttStatusChanged.Subscribe([](AttStatus) { throw std::runtime_error("listener broke"); });
    int after = 0;
    manager.OnAttStatusChanged.Subscribe([&](AttStatus) { ++after; });
    manager.Initialize(&remoteConfig, events, declination, &vip, &inventory);
    EXPECT_EQ(manager.Status(), ModuleStatus::Ready);
    EXPECT_EQ(after, 1);
    EXPECT_THAT(log_.Errors(), ::testing::Contains(HasSubstr("listener broke")));
}

TEST_F(AttManagerTest, RoundsAndGameEndsReachTheProviderUntilTheModuleGoes) {
    StartWithTestProvider();
    events.EmitGameRoundFinished();
    events.EmitGameRoundFinished();
    events.EmitGameEnded();
    EXPECT_EQ(provider->RoundsCompleted, 2);
    EXPECT_EQ(provider->GamesEnded, 1);
    // Ending the world must detach the manager from both game events. The events object lives on
    // in the fixture, so a handler left behind would be called by the emit below.
    EndWorld();
    EXPECT_FALSE(events.GameRoundFinished.HasListeners());
    EXPECT_FALSE(events.GameEnded.HasListeners());
    events.EmitGameRoundFinished();  // nobody left to call
}

// --- the inputs cached for the next launch

TEST_F(AttManagerTest, InputsKnownAtTheStartAreCachedAndDecideThisLaunch) {
    // The cached record {true, false, false} would prompt this existing user. All three inputs are
    // already known at the start, so they replace it with {false, false, true} before the
    // decision, and no prompt is shown.
    ExistingUser();
    Cache({true, false, false});
    remoteConfig.Initialize(R"({"att_config":{"ShowForOldUsers":false}})");
    vip.NoAds = false;
    inventory.Items["item_no_ads"] = 1;
    StartWithTestProvider();

    EXPECT_EQ(Cached(), (Data{false, false, true}));
    EXPECT_EQ(provider->Shown, 0) << "this launch's own answers: the switch is off now";
    const auto keys = DataCache::GetIdsList();
    ASSERT_TRUE(keys);
    EXPECT_TRUE(keys->Contains(AttManagerDependencyHandler::DataPrefKey));
}

TEST_F(AttManagerTest, LateInputsAreCachedOnceAllAreKnownAndAgainAfterEveryChange) {
    // All three inputs start unresolved, so nothing may be cached yet. Each is then resolved in
    // turn, and the record appears only with the last one.
    remoteConfig.SetInitialFetchDone(false);
    vip.SetStatus(ModuleStatus::Initializing);
    inventory.status = ModuleStatus::Initializing;
    Start(AttProviderFactory::CreateIAttProvider());
    EXPECT_EQ(changes, std::vector<AttStatus>{AttStatus::Disabled}) << "the decision does not wait for them";

    remoteConfig.Initialize(R"({"Other":2})");  // a fetch without "att_config"
    vip.SetStatus(ModuleStatus::Ready);
    vip.OnVipStatusReady().Raise();
    Frame();
    EXPECT_FALSE(Cached()) << "the inventory is not ready yet";
    // No event announces the inventory becoming ready in this test, so the Frame is what lets the
    // manager find out. The missing "att_config" counts as true, hence {true, false, false}.
    inventory.status = ModuleStatus::Ready;
    Frame();
    EXPECT_EQ(Cached(), (Data{true, false, false}));

    // From here on the record is rewritten inside the raised event or the new fetch, with no Frame
    // in between. Each step changes one value and must leave the other two as they were.
    inventory.Items["item_no_ads"] = 1;
    inventory.InventoryChanged().Raise();
    EXPECT_EQ(Cached(), (Data{true, false, true}));
    vip.NoAds = true;
    vip.OnVipGranted().Raise("vip_monthly");
    EXPECT_EQ(Cached(), (Data{true, true, true}));
    remoteConfig.Initialize(R"({"att_config":{"ShowForOldUsers":false}})");
    EXPECT_EQ(Cached(), (Data{false, true, true})) << "every later fetch is read too";
}

TEST_F(AttManagerTest, WithVipSwitchedOffTheVipAnswerIsFalse) {
    // The declination outranks the VIP module: vip.NoAds is true, yet the second cached value
    // stays false.
    declination.VipEnabled = false;
    vip.NoAds = true;
    Start(AttProviderFactory::CreateIAttProvider());
    EXPECT_EQ(Cached(), (Data{true, false, false}));
}

struct RemoteCase {
    const char* name;
    const char* value;  // none: the key is absent
    bool showForOldUsers;
    bool logged;
};

class AttRemoteConfigTest : public AttManagerTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(AttRemoteConfigTest, ShowForOldUsersDefaultsToTrueAndABadValueIsLoggedNotThrown) {
    const auto& c = GetParam();
    // The value goes in as raw text under its key, so a broken record such as "{ShowForOldUsers"
    // reaches the manager while the config around it stays readable. A null value keeps the
    // fixture's config, which lacks the key.
    if (c.value) remoteConfig.Initialize(Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{{"att_config", c.value}});
    auto& manager = Start(AttProviderFactory::CreateIAttProvider());
    EXPECT_EQ(manager.Status(), ModuleStatus::Ready);
    ASSERT_TRUE(Cached());
    EXPECT_EQ(Cached()->RemoteConfigValue, c.showForOldUsers);
    const auto errors = log_.Errors();
    // Counts the matching lines instead of looking for one, so a bad value that is reported twice
    // fails as well.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("\"att_config\" cannot be read") != std::string::npos; }),
              c.logged ? 1 : 0);
}

// Absent and empty records fall back to true without a log line; unreadable ones fall back to true
// with one. Only a proper false turns the switch off, and the unrelated ShowForNewUsers key beside
// it does no harm.
INSTANTIATE_TEST_SUITE_P(Cases, AttRemoteConfigTest,
                         ::testing::Values(RemoteCase{"Absent", nullptr, true, false},
                                           RemoteCase{"EmptyRecord", "{}", true, false},
                                           RemoteCase{"Off", R"({"ShowForOldUsers":false,"ShowForNewUsers":true})", false, false},
                                           RemoteCase{"On", R"({"ShowForOldUsers":true})", true, false},
                                           RemoteCase{"NotJson", "{ShowForOldUsers", true, true},
                                           RemoteCase{"WrongType", R"({"ShowForOldUsers":"no"})", true, true},
                                           RemoteCase{"NotAnObject", "[false]", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttManagerTest, AnUnreadableCachedRecordIsKeptAsideAndAFreshOneDecides) {
    ExistingUser();
    // Keeps this launch's inputs from replacing the stored record, so the decision really depends
    // on reading it. A fresh record has the switch off, which is why the existing user is not
    // asked; the unreadable text is saved under the key with "_corrupt" appended.
    remoteConfig.SetInitialFetchDone(false);
    DataCache::SaveString(AttManagerDependencyHandler::DataPrefKey, R"({"RemoteConfigValue":"yes"})");
    StartWithTestProvider();
    EXPECT_EQ(provider->Shown, 0) << "a fresh record: existing users are not asked";
    EXPECT_EQ(DataCache::LoadString("AttCachedValue_corrupt"), R"({"RemoteConfigValue":"yes"})");
    EXPECT_THAT(log_.Errors(), ::testing::Contains(HasSubstr("\"AttCachedValue\" cannot be read")));
}

TEST(AttCachedRecordTest, ItsTextFormHasOneLinePerValue) {
    // Each value is preceded by a line break, the first included, so the text can follow a log
    // prefix directly.
    EXPECT_EQ((Data{true, false, true}).ToString(), "\nRemoteConfigValue: True\nVipValue: False\nInventoryValue: True");
}

}  // namespace
