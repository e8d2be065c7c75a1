// Analytics in the app as a new user meets it: consent, launch, session, variant and attribution events,
// the minimise report, a second start, and the quit.
#include <gmock/gmock.h>

#include <algorithm>

#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "platform/Files.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// Turns the SDK calls recorded while the app runs into short text lines and compares them with the
// expected events. One test follows a new user through consent, minimise, restore and quit, then
// starts a second app on the same data folder to see which events are repeated. The other puts an
// attribution report on disk before the app starts. The recorder is shared by the whole process,
// so a test clears it where it needs an exact list.
std::string Render(const Platform::Sdk::SdkValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Numbers carry a mark so that they differ from text: the integer 1 becomes "#1", the string
    // "1" stays "1", and the double 0.5 becomes "~0.500000".
    std::string text(1, std::holds_alternative<std::int64_t>(value) ? '#' : '~');
    text += std::holds_alternative<std::int64_t>(value) ? std::to_string(std::get<std::int64_t>(value))
                                                        : std::to_string(std::get<double>(value));
    return text;
}

// Each call of the method as "argument argument ...", event parameters as key=value.
std::vector<std::string> Journal(std::string_view sdk, std::string_view method) {
    std::vector<std::string> calls;
    for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls(sdk, method)) {
        std::string text = call.Arguments.empty() ? std::string() : Render(call.Arguments[0]);
        const bool pairs = method == "LogEvent";
        for (size_t i = 1; i < call.Arguments.size(); ++i) {
            // In an event, argument 0 is the name, odd positions are keys and even ones values.
            // The arguments qv_app_launch, internet, wifi, number, 1 give "qv_app_launch
            // internet=wifi number=#1". Other methods get spaces throughout.
            text += pairs && i % 2 == 0 ? '=' : ' ';
            text += Render(call.Arguments[i]);
        }
        calls.push_back(text);
    }
    return calls;
}

std::vector<std::string> Events() {
    return Journal("firebase_analytics", "LogEvent");
}

bool RunFor(HeartsApp::App& app, double seconds) {
    // The sum of 0.1 steps is not exact, so the loop may run one step more than expected: for 1
    // second, ten additions stay just under 1.0 and an eleventh step follows.
    for (double t = 0; t < seconds; t += 0.1) app.Step(0.1);
    return true;
}

TEST(AppAnalyticsTest, ANewUserIsMeasuredFromTheConsentPressToTheQuitAndASecondStartCountsOn) {
    LogCapture log;
    TempFolder data;
    {
        HeartsApp::App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        RunFor(app, 3);
        const auto events = Events();
        EXPECT_THAT(events, Contains("qv_targeted_ads type=consent"));
        EXPECT_THAT(events, Contains("qv_app_launch internet=wifi number=#1"));
        EXPECT_THAT(events, Contains("qv_app_session_1"));
        EXPECT_THAT(events, Contains("rcid_0"));
        EXPECT_THAT(events, Contains("qv_attribution media_source=Organic"));
        EXPECT_THAT(Journal("firebase_analytics", "SetUserProperty"), Contains("rcid rcid_0"));
        EXPECT_THAT(Journal("appsflyer", "sendEvent"), Contains("rcid_0"));
        // The consent event was kept from the press and went first.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "qv_targeted_ads type=consent");

        // Emptied here so that the next check can compare the full list, order included, with
        // nothing left from the launch.
        Platform::Sdk::SdkRecorder::Instance().Clear();
        app.World().PostAppEvent(Engine::AppEvent::Minimized);
        app.Step(0.1);
        EXPECT_EQ(Events(), (std::vector<std::string>{"qv_app_minimize", "evt_sent_background screen=game"}));
        app.World().PostAppEvent(Engine::AppEvent::Restored);
        app.Step(0.1);
        // The minimise events are still in the recorder, so this looks for one entry rather than
        // the whole list.
        EXPECT_THAT(Events(), Contains("qv_app_resume"));

        AppDriver::PastStartUpChecks(app);
        app.Quit();
        EXPECT_EQ(Journal("firebase_app", "Dispose").size(), 1u);
    }
    {
        HeartsApp::App app(AppDriver::SetupFor(data));
        // No consent press this time: the answer stored by the first run must be enough to reach
        // the table.
        app.Start();
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return app.AtTable(); }));
        // Saved at the first quit: one launch so far.
        const auto stored = Tarrow::DataCache::LoadData<Tarrow::AnalyticsSystem::Data>("analytics_data");
        ASSERT_TRUE(stored);
        EXPECT_FALSE(stored->FirstLaunch);
        RunFor(app, 3);
        const auto events = Events();
        EXPECT_THAT(events, Contains("qv_app_launch internet=wifi number=#2"));
        EXPECT_THAT(events, Contains("qv_app_session_2"));
        // The event is sent for a new user only, while the user property of the same value is set
        // again on each of these two starts.
        EXPECT_THAT(events, Not(Contains("rcid_0")));
        EXPECT_TRUE(Journal("appsflyer", "sendEvent").empty());
        EXPECT_THAT(events, Not(Contains("qv_attribution media_source=Organic")));
        EXPECT_THAT(Journal("firebase_analytics", "SetUserProperty"), Contains("rcid rcid_0"));
        app.Quit();
        // Read after the quit, which has stored this second launch.
        EXPECT_EQ(Tarrow::DataCache::LoadData<Tarrow::AnalyticsSystem::Data>("analytics_data")->LaunchNumber, 2);
    }
}

TEST(AppAnalyticsTest, AConversionReportInTheDataFolderIsTheAttribution) {
    LogCapture log;
    TempFolder data;
    // The folder and the report must be in place before the app is built, so that the start finds
    // them.
    Platform::Files::CreateDirectories(Platform::Files::Join(data.Path(), "data/sdk"));
    ASSERT_TRUE(Platform::Files::WriteText(
        Platform::Files::Join(data.Path(), "data/sdk/appsflyer-conversion.json"),
        R"({"af_status":"Non-organic","media_source":"ads_net","campaign":"winter","is_first_launch":true})"));
    HeartsApp::App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    RunFor(app, 2);
    EXPECT_THAT(Events(), Contains("qv_attribution media_source=ads_net campaign=winter"));
    app.Quit();
}

}  // namespace
