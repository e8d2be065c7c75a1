// A passing rule's name through the app's own senders: Firebase Analytics and AppsFlyer at once,
// Facebook through its wrapper's queue a frame later, each once and bare.
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "Tarrow/CustomEventsDataProvider.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/DefaultFrameworks.h"
#include "Tarrow/Modules/CustomEventLib/SdkCustomEventSenders.h"

namespace {

using namespace Tarrow::CustomEvents;
using Tarrow::ModuleStatus;

// The base fixture supplies the remote configuration and the analytics modules that the senders
// talk to, so each test must fill `remote` and start analytics before it calls StartModule.
class CustomEventSendingTest : public AnalyticsFixture {
protected:
    // The frameworks object is initialised with its senders before the module receives it, because
    // the module sends through it and looks at its readiness. The hub is handed over last and is
    // the channel through which the test drives the rules.
    CustomEventLib& StartModule() {
        DefaultFrameworks* frameworks = DefaultFrameworks::CreateInstance();
        frameworks->Initialize(std::make_shared<SdkCustomEventSenders>());
        CustomEventLib* lib = CustomEventLib::CreateInstance();
        lib->Initialize(&remote, std::make_shared<Tarrow::CustomEventsDataProvider>(), frameworks, hub);
        return *lib;
    }
    // Calls of the method whose first argument is the rule's name (the analytics bus sends its own too).
    static int Sent(std::string_view sdk, std::string_view method) {
        // Each match adds true as 1. A recorded call with no arguments, or with a first argument
        // that isn't a string, would throw here instead of being skipped.
        int count = 0;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls(sdk, method))
            count += std::get<std::string>(call.Arguments.at(0)) == "first_round";
        return count;
    }

    Tarrow::EventManager hub;
};

TEST_F(CustomEventSendingTest, EachBackEndGetsThePassingNameOnceAndBare) {
    remote.Initialize(Fake::Data{{"custom_events_config",
                                  R"({"Conditions":[{"Name":"first_round","Limit":{},)"
                                  R"("Conditions":[[{"Metric":"EndGameScreen","MinValue":1}]]}]})"}});
    StartAnalytics();
    ASSERT_EQ(facebook->Status(), ModuleStatus::Initializing);
    CustomEventLib& lib = StartModule();
    EXPECT_EQ(DefaultFrameworks::Instance()->Status(), ModuleStatus::Initializing) << "Facebook's";

    // EndGameScreen reaches the MinValue of 1, so the rule passes at once. One framework that is
    // still initialising holds the name back from all of them, which is why Firebase has received
    // nothing either.
    hub.EmitGameRoundFinished();
    EXPECT_EQ(lib.GetData().WaitingToBeSentEvents, std::vector<std::string>{"first_round"})
        << "Facebook not ready: the name waits";
    EXPECT_EQ(Sent("firebase_analytics", "LogEvent"), 0);

    Frame();  // the Facebook SDK answers
    ASSERT_EQ(facebook->Status(), ModuleStatus::Ready);
    // Another event gives the module a new pass now that every framework is ready, and the waiting
    // name leaves during this call.
    hub.EmitGameRoundFinished();
    EXPECT_EQ(Sent("firebase_analytics", "LogEvent"), 1);
    EXPECT_EQ(Sent("appsflyer", "sendEvent"), 1);
    EXPECT_EQ(Sent("facebook", "LogAppEvent"), 0) << "queued by the wrapper";
    Frame();
    EXPECT_EQ(Sent("facebook", "LogAppEvent"), 1);

    // Both ways of evaluating the rule again are tried, and the extra frame drains Facebook's
    // queue so that a late duplicate would be counted too.
    hub.EmitGameRoundFinished();
    lib.CheckTriggers();
    Frame();
    EXPECT_EQ(Sent("firebase_analytics", "LogEvent"), 1);
    EXPECT_EQ(Sent("appsflyer", "sendEvent"), 1);
    EXPECT_EQ(Sent("facebook", "LogAppEvent"), 1);
}

}  // namespace
