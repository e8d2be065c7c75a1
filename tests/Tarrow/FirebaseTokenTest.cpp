/*
 * Tests the token module, which waits for the remote configuration's ready event before it asks
 * the API for a token. An empty answer is asked for again after half a second while the phone is
 * online, and an exception ends the module in Error. The configuration is a fake that the tests
 * fire by hand, and requests are counted through the log. The last tests check the API mock
 * itself, since the other tests build on its fields.
 */
#include <stdexcept>

#include "StartupFixture.h"
#include "FirebaseAPIMock.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/Firebase/FirebaseToken.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "platform/sdk/SdkStandIn.h"

using namespace Tarrow;
using Modules::Firebase::FirebaseModule;
using Modules::Firebase::FirebaseToken;
using Modules::Firebase::API::FirebaseAPIMock;
using Modules::RemoteConfigSystem::RemoteConfigSystemFake;

namespace {

// A token request that throws instead of answering.
class ThrowingTokenApi : public FirebaseAPIMock {
public:
    // Throws from the call, before there is a task, so the module has to guard the call itself and
    // not just the awaited result.
    Engine::Task<std::string> FetchTokenIdAsync() override { throw std::runtime_error("no installations"); }
};

class FirebaseTokenTest : public StartupFixture {
protected:
    // The module leaves the fake's event when its world ends: end it while the fake lives.
    ~FirebaseTokenTest() override { EndWorld(); }

    // The event is subscribed before Initialize so that no raise is missed. remoteConfig_ belongs
    // to the fixture and has to outlive the module that listens to it.
    FirebaseToken& Start(std::shared_ptr<FirebaseAPIMock> api) {
        auto& token = *FirebaseToken::CreateInstance();
        token.TokenIdReady.Subscribe([this] { ++ready_; });
        token.Initialize(std::move(api), remoteConfig_);
        return token;
    }
    // Compares whole lines, so the longer Success and Failure messages don't count as requests.
    // The count runs over the test so far and isn't reset by reading it.
    int Requests() {
        const auto all = Messages();
        return static_cast<int>(std::count(all.begin(), all.end(), std::string(FirebaseToken::FetchLog)));
    }

    std::shared_ptr<FirebaseAPIMock> api_ = std::make_shared<FirebaseAPIMock>();
    RemoteConfigSystemFake remoteConfig_;
    int ready_ = 0;
};

TEST_F(FirebaseTokenTest, TheTokenIsAskedForWhenTheRemoteConfigurationIsReady) {
    api_->TokenId = "tok-1";
    auto& token = Start(api_);
    // A frame without the ready event must change nothing; otherwise the module would be asking
    // too early.
    Frame();
    EXPECT_EQ(token.Status(), ModuleStatus::Initializing);
    EXPECT_EQ(Requests(), 0) << "nothing before the remote configuration is ready";
    remoteConfig_.NotifyInitializationFinish();
    ASSERT_TRUE(RunUntil([&] { return token.Status() == ModuleStatus::Ready; }));
    EXPECT_EQ(token.TokenId(), "tok-1");
    EXPECT_EQ(ready_, 1);
    EXPECT_EQ(Requests(), 1);
    EXPECT_LT(IndexOf("Firebase. FetchTokenId."), IndexOf("Firebase. FetchTokenId Success"));
}

TEST_F(FirebaseTokenTest, AnEmptyTokenIsAskedForAgainEveryHalfSecondAndOnlyOnline) {
    // TokenId keeps its default here, which the module takes as an empty answer.
    auto& token = Start(api_);
    remoteConfig_.NotifyInitializationFinish();
    Frame(0.1);
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(Logged("Firebase. FetchTokenId Failure. Retrying in 0.5 sec..."));
    // The pause between attempts counts as running too. If this second event started its own loop,
    // the count after the next frame would be 2.
    remoteConfig_.NotifyInitializationFinish();  // skipped: a request is running
    Frame(0.3);
    EXPECT_EQ(Requests(), 1);
    // 0.3 seconds were still short of the pause of 0.5; with these 0.3 it is 0.6, and the second
    // request goes out.
    Frame(0.3);
    EXPECT_EQ(Requests(), 2);

    device_->Reachability = Platform::NetworkReachability::NotReachable;
    // Five seconds offline would be time for about ten requests.
    for (int i = 0; i < 10; ++i) Frame(0.5);
    EXPECT_EQ(Requests(), 2) << "offline: no request";
    EXPECT_EQ(token.Status(), ModuleStatus::Initializing);

    api_->TokenId = "late";
    device_->Reachability = Platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    ASSERT_TRUE(RunUntil([&] { return token.Status() == ModuleStatus::Ready; }));
    // Exactly one more: the time spent offline isn't made up for with a burst of requests.
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(token.TokenId(), "late");
    EXPECT_EQ(ready_, 1);
}

TEST_F(FirebaseTokenTest, AFailingRequestRaisesTheEventAndEndsInError) {
    auto& token = Start(std::make_shared<ThrowingTokenApi>());
    remoteConfig_.NotifyInitializationFinish();
    ASSERT_TRUE(RunUntil([&] { return token.Status() == ModuleStatus::Error; }));
    // The event tells that the fetch is over, not that a token exists. Listeners have to check
    // TokenId, which stays without a value here.
    EXPECT_EQ(ready_, 1);
    EXPECT_FALSE(token.TokenId().has_value());
    EXPECT_TRUE(LoggedContaining("no installations"));
    // The running mark must be cleared on the way out through the exception, or later ready events
    // would be skipped.
    EXPECT_FALSE(token.IsFetching());
}

TEST_F(FirebaseTokenTest, LeavingTheModuleStopsFollowingTheRemoteConfiguration) {
    auto& token = Start(api_);
    EXPECT_EQ(remoteConfig_.OnConfigReady().ListenerCount(), 1u);
    // The frame after Destroy lets the module leave the event; token must not be used after it.
    // The event fired below would otherwise reach a module that no longer exists.
    World().Destroy(token.Owner());
    Frame();
    EXPECT_EQ(remoteConfig_.OnConfigReady().ListenerCount(), 0u);
    remoteConfig_.NotifyInitializationFinish();
    Frame();
    EXPECT_EQ(Requests(), 0);
}

// The mock as the Firebase module sees it: its fields are the SDK's answers.
class FirebaseAPIMockTest : public StartupFixture {};

TEST_F(FirebaseAPIMockTest, DefaultsAreTheKeysAndValuesAndReplaceValueOverwritesOne) {
    FirebaseAPIMock mock;
    // The two characters take two and three bytes in UTF-8 but give one question mark each, so the
    // replacement goes by character and not by byte.
    auto set = mock.SetRemoteConfigDefaultsAsync({{"A", "1"}, {"B", "caf\xc3\xa9 \xe2\x82\xac"}});
    EXPECT_EQ(set.Status(), Engine::TaskStatus::Completed);
    EXPECT_EQ(mock.RemoteConfigKeys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(mock.GetRemoteConfigValue("B"), "caf? ?") << "ASCII: one ? per other character";
    mock.ReplaceValue("A", "2");
    EXPECT_EQ(mock.GetRemoteConfigValue("A"), "2");
    // The mock throws for an unknown key, and case counts: "a" is not "A".
    EXPECT_THROW(mock.GetRemoteConfigValue("a"), std::invalid_argument);
    EXPECT_EQ(mock.DefaultInstance(), &Platform::Sdk::FirebaseApp::Instance());
}

TEST_F(FirebaseAPIMockTest, FetchThrowsAtOnceOrTakesAMillisecondWhenAsked) {
    FirebaseAPIMock mock;
    EXPECT_EQ(mock.FetchRemoteConfigAsync({}).Status(), Engine::TaskStatus::Completed);
    mock.DelayOnFetch = true;
    auto delayed = mock.FetchRemoteConfigAsync({});
    EXPECT_NE(delayed.Status(), Engine::TaskStatus::Completed);
    // The delay runs on frame time, so the task can't finish before a frame; 0.01 seconds is more
    // than the one millisecond it needs.
    Frame(0.01);
    EXPECT_EQ(delayed.Status(), Engine::TaskStatus::Completed);
    // DelayOnFetch is still set, so this also shows that the exception wins over the delay and
    // comes from the call, not from the task.
    mock.ExceptionOnFetch = true;
    EXPECT_THROW(mock.FetchRemoteConfigAsync({}), Platform::Sdk::SdkException);
}

TEST_F(FirebaseAPIMockTest, TheModuleOverTheMockFollowsItsDependencyStatusAndToken) {
    auto mock = std::make_shared<FirebaseAPIMock>();
    mock->DependencyStatus = Platform::Sdk::DependencyStatus::UnavailableMissing;
    // A usable token is on offer, so "EmptyToken" at the end shows that the failed dependency
    // check kept the module from taking it.
    mock->TokenId = "never asked";
    auto& firebase = *FirebaseModule::CreateInstance();
    firebase.Initialize(mock);
    ASSERT_TRUE(RunUntil([&] { return firebase.FirebaseTokenID().has_value(); }));
    EXPECT_EQ(firebase.Status(), ModuleStatus::Error);
    EXPECT_EQ(firebase.FirebaseTokenID(), "EmptyToken");
}

}  // namespace
