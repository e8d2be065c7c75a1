#include "platform/sdk/FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/sdk/FirebaseInstallations.h"

using namespace Platform::Sdk;
using namespace std::chrono_literals;

namespace {

// The stand-in on a hand-driven clock: delayed answers wait in `due_` until the test advances time.
class FirebaseRemoteConfigTest : public ::testing::Test {
protected:
    FirebaseRemoteConfigTest() {
        Platform::MainThreadQueue::Instance().BindMainThread();
        Platform::LogSink::Instance().SetEcho(false);
        Config().Reset();
        Config().SetDataFolder(folder_.Path());
        // Both lambdas capture this fixture while the config object is a singleton, so they must
        // not be called once the fixture is gone.
        Config().SetTiming([this] { return now_; },
                           [this](std::chrono::nanoseconds delay, std::function<void()> work) {
                               due_.emplace_back(now_ + delay, std::move(work));
                           });
    }
    ~FirebaseRemoteConfigTest() override {
        Config().Reset();
        Platform::MainThreadQueue::Instance().Drain();
    }
    static FirebaseRemoteConfig& Config() { return FirebaseRemoteConfig::Instance(); }

    void Advance(std::chrono::nanoseconds delta) {
        now_ += delta;
        std::erase_if(due_, [this](auto& entry) {
            // An entry due exactly now runs as well: with a 2 s delay, advancing 1900 ms leaves it
            // waiting and another 100 ms releases it.
            if (entry.first > now_) return false;
            entry.second();
            return true;
        });
        // Draining comes after the due work so that callbacks it has queued arrive within the same
        // Advance call.
        Platform::MainThreadQueue::Instance().Drain();
    }
    void Server(const std::string& json) {
        ASSERT_TRUE(Platform::Files::WriteText(folder_ / "remote-config.json", json));
    }
    // Fetches and activates; true when the fetch answered.
    bool FetchAndActivate(std::chrono::nanoseconds cacheExpiration) {
        bool answered = false;
        // The callback's success flag is ignored, so a failed fetch still counts as answered.
        // Callers that care about the outcome read GetLastFetchStatus.
        Config().FetchAsync(cacheExpiration, [&](bool) { answered = true; });
        Advance(0ns);
        // With a fetch delay above zero the answer is not there yet, and nothing is activated.
        if (!answered) return false;
        Config().ActivateAsync({});
        Advance(0ns);
        return true;
    }

    TempFolder folder_;
    std::chrono::nanoseconds now_{0};
    std::vector<std::pair<std::chrono::nanoseconds, std::function<void()>>> due_;
};

TEST_F(FirebaseRemoteConfigTest, ActiveValuesAreTheFetchOverTheDefaults) {
    Config().SetDefaultsAsync({{"a", "1"}, {"b", "2"}}, {});
    Advance(0ns);
    Server(R"({"b": "server", "c": {"n": [1, 2]}})");
    EXPECT_EQ(Config().GetValue("b"), "2") << "fetched values wait for activation";
    ASSERT_TRUE(FetchAndActivate(0ns));
    EXPECT_EQ(Config().GetValue("a"), "1");
    EXPECT_EQ(Config().GetValue("b"), "server");
    // A nested object comes back as compact JSON text, without the spaces the server file had. An
    // unknown key gives an empty string instead of an error.
    EXPECT_EQ(Config().GetValue("c"), R"({"n":[1,2]})");
    EXPECT_EQ(Config().GetValue("nothing"), "");
    EXPECT_EQ(Config().Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Config().GetLastFetchStatus(), LastFetchStatus::Success);
}

TEST_F(FirebaseRemoteConfigTest, FetchAnswersAfterTheDelayAndHonoursTheCache) {
    Config().SetFetchDelay(2s);
    Server(R"({"v": "first"})");
    bool answered = false;
    Config().FetchAsync(1h, [&](bool) { answered = true; });
    Advance(1900ms);
    EXPECT_FALSE(answered);
    Advance(100ms);
    EXPECT_TRUE(answered);
    Config().ActivateAsync({});
    Advance(0ns);
    EXPECT_EQ(Config().GetValue("v"), "first");

    Config().SetFetchDelay(0ns);
    Server(R"({"v": "second"})");
    // The first fetch is younger than one hour on the test clock, so the call answers from the
    // cache. An expiration of zero further down forces a new read.
    ASSERT_TRUE(FetchAndActivate(1h));
    EXPECT_EQ(Config().GetValue("v"), "first") << "within the cache expiration the server is not asked";
    ASSERT_TRUE(FetchAndActivate(0ns));
    EXPECT_EQ(Config().GetValue("v"), "second");
}

TEST_F(FirebaseRemoteConfigTest, UnreadableServerFileFailsTheFetchAndKeepsTheValues) {
    Server(R"({"v": "good"})");
    ASSERT_TRUE(FetchAndActivate(0ns));
    // The JSON stops after the colon and cannot be parsed. The fetch is still answered, and the
    // activation that follows must not wipe the values already active.
    Server("{\"v\": ");
    ASSERT_TRUE(FetchAndActivate(0ns));
    EXPECT_EQ(Config().GetLastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_EQ(Config().GetLastFetchFailureReason(), FetchFailureReason::Error);
    EXPECT_EQ(Config().GetValue("v"), "good");
}

TEST(FirebaseInstallationsTest, TheTokenIsKeptPerInstall) {
    Platform::MainThreadQueue::Instance().BindMainThread();
    TempFolder folder;
    auto& installations = FirebaseInstallations::Instance();
    installations.Reset();
    installations.SetDataFolder(folder.Path());
    std::vector<std::string> tokens;
    auto ask = [&] {
        installations.GetTokenAsync(true, [&](bool ok, std::string token) {
            EXPECT_TRUE(ok);
            tokens.push_back(std::move(token));
        });
        // Draining before the lambda returns delivers the token while the captured locals are
        // still alive.
        Platform::MainThreadQueue::Instance().Drain();
    };
    ask();
    // Reset followed by the same folder acts as an app restart: the token has to come from what
    // was stored in the folder, not from memory.
    installations.Reset();
    installations.SetDataFolder(folder.Path());
    ask();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].size(), 22u);
    EXPECT_EQ(tokens[0], tokens[1]);

    TempFolder otherInstall;
    // A different folder stands for another install and must yield a different token, even without
    // a Reset in between.
    installations.SetDataFolder(otherInstall.Path());
    ask();
    EXPECT_NE(tokens[2], tokens[0]);
    installations.Reset();
    // The singleton outlives both temporary folders, so it is detached from them before they go.
    installations.SetDataFolder({});
}

}  // namespace
