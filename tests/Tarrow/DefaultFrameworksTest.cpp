/*
 * Checks the module that passes a custom event's name on to Firebase, Facebook and AppsFlyer in
 * turn, and whose readiness follows Facebook's status alone. Most checks inject a recording set of
 * senders through Initialize, which has to come before events are sent; before it the module
 * reports that it is waiting. The last test uses the real senders and reads the call recorded for
 * Firebase Analytics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "Tarrow/Modules/CustomEventLib/DefaultFrameworks.h"
#include "Tarrow/Modules/CustomEventLib/SdkCustomEventSenders.h"
#include "engine/GameObject.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/FirebaseAnalytics.h"
#include "platform/sdk/SdkRecorder.h"

using namespace Tarrow::CustomEvents;
using Tarrow::ModuleStatus;

namespace {

// One list takes the calls for all three back ends, each with a prefix, so a test can compare the
// order between them and not just the names. The status can be changed at any time, and an empty
// one means Facebook has no status to report.
class SendersFake : public ICustomEventSenders {
public:
    std::optional<ModuleStatus> facebook = ModuleStatus::Ready;
    std::vector<std::string> calls;

    std::optional<ModuleStatus> FacebookStatus() override { return facebook; }
    void SendToFirebase(const std::string& name) override { calls.push_back("firebase " + name); }
    void SendToFacebook(const std::string& name) override { calls.push_back("facebook " + name); }
    void SendToAppsFlyer(const std::string& name) override { calls.push_back("appsflyer " + name); }
};

class DefaultFrameworksTest : public WorldFixture {
protected:
    // The recorder outlives a single test, so calls left by an earlier one would upset the counts
    // and log lines read here.
    DefaultFrameworksTest() { Platform::Sdk::SdkRecorder::Instance().Clear(); }
};

TEST_F(DefaultFrameworksTest, SendsTheBareNameToEachBackEndInOrder) {
    DefaultFrameworks* frameworks = DefaultFrameworks::CreateInstance();
    ASSERT_TRUE(frameworks);
    EXPECT_EQ(DefaultFrameworks::CreateInstance(), frameworks) << "one instance";
    EXPECT_EQ(frameworks->Owner().Name(), "CustomEventLib - DefaultFrameworks");
    EXPECT_EQ(frameworks->Status(), ModuleStatus::WaitingInitialization) << "no senders yet";

    auto senders = std::make_shared<SendersFake>();
    frameworks->Initialize(senders);
    const auto crash = Platform::Sdk::Crashlytics::Instance().LogLines();
    EXPECT_NE(std::find(crash.begin(), crash.end(), "Dtf init"), crash.end());

    // Initialize may have logged already, so the capture is emptied and the three lines compared
    // below belong to SendEvent alone.
    log_.Take();
    EXPECT_TRUE(frameworks->SendEvent("level_10"));
    EXPECT_EQ(senders->calls,
              (std::vector<std::string>{"firebase level_10", "facebook level_10", "appsflyer level_10"}));
    std::vector<std::string> lines;
    for (const auto& entry : log_.Take()) lines.push_back(entry.Message);
    EXPECT_EQ(lines, (std::vector<std::string>{"[CEL] sf level_10", "[CEL] sfb level_10", "[CEL] sa level_10"}));
}

TEST_F(DefaultFrameworksTest, ReadyExactlyWhileFacebookIs) {
    auto senders = std::make_shared<SendersFake>();
    DefaultFrameworks* frameworks = DefaultFrameworks::CreateInstance();
    frameworks->Initialize(senders);
    const std::pair<std::optional<ModuleStatus>, bool> cases[] = {
        {ModuleStatus::Ready, true},        {ModuleStatus::Warning, false},
        {ModuleStatus::Initializing, false}, {ModuleStatus::Error, false},
        {std::nullopt, false},
    };
    for (const auto& [status, ready] : cases) {
        // The status changes after Initialize, so the module has to ask its senders at each query
        // and not remember an answer. Warning is passed on as the status yet does not count as
        // ready, and no status at all reads as WaitingInitialization.
        senders->facebook = status;
        EXPECT_EQ(frameworks->AreFrameworksReady(), ready);
        EXPECT_EQ(frameworks->Status(), status.value_or(ModuleStatus::WaitingInitialization));
    }
}

TEST_F(DefaultFrameworksTest, TheSdkSendersLogTheBareNameInFirebaseAnalytics) {
    SdkCustomEventSenders senders;
    // This test sets up no Facebook module, so the real senders have no status to give.
    EXPECT_FALSE(senders.FacebookStatus().has_value());
    senders.SendToFirebase("level_10");
    const auto calls = Platform::Sdk::FirebaseAnalytics::Instance().Calls("LogEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].Arguments.at(0)), "level_10");
}

}  // namespace
