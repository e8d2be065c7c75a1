// Attribution from the SDK's conversion report: the four report kinds, unreadable reports, the listener
// texts and the generated store link.
#include "AnalyticsFixture.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/Native/Native.h"
#include "platform/android/DesktopUrlOpener.h"

namespace {

using Tarrow::Modules::AppsFlyer::AppsFlyerManager;

// The fixture listens to two events of the shared EventManager and turns each raise into a line of
// text, so a test can compare whole vectors: the contents show what was raised, the length shows
// how often.
class AppsFlyerManagerTest : public AnalyticsFixture {
protected:
    AppsFlyerManagerTest() {
        auto& events = Tarrow::EventManager::Instance();
        events.OnAttributionEventSent.Subscribe(attribution_);
        events.OnConversionDataReceived.Subscribe(conversion_);
    }
    // EventManager is reached through Instance() and both lambdas capture `this`, so a
    // subscription left behind would write into the vectors of a destroyed fixture.
    ~AppsFlyerManagerTest() override {
        auto& events = Tarrow::EventManager::Instance();
        events.OnAttributionEventSent.Unsubscribe(attribution_);
        events.OnConversionDataReceived.Unsubscribe(conversion_);
    }

    // The module started with a report the SDK delivers in the next frame.
    void Report(const std::string& json) {
        // The report has to be in place before Initialize, because the single Frame() below is
        // what delivers it. When Report returns, the listeners have run and the tests can check at
        // once.
        Platform::Sdk::AppsFlyer::Instance().SetConversionData(json);
        AppsFlyerManager::CreateInstance()->Initialize("dev-key", std::nullopt);
        Frame();
    }
    std::vector<std::string> Attributions() const { return Only(FirebaseEvents(), "qv_attribution"); }
    // Keeps the events that start with the prefix, in their order. rfind with position 0 can match
    // only at the very start, so a prefix appearing later in an event does not count.
    static std::vector<std::string> Only(const std::vector<std::string>& events, std::string_view prefix) {
        std::vector<std::string> kept;
        for (const auto& event : events)
            if (event.rfind(prefix, 0) == 0) kept.push_back(event);
        return kept;
    }
    // Take() empties the capture, so one call uses up everything logged so far, whether or not the
    // text was found. Asking twice for the same line fails the second time; call it right after
    // the action it checks.
    bool Logged(std::string_view text) {
        bool found = false;
        for (const auto& entry : log_.Take()) found |= entry.Message.find(text) != std::string::npos;
        return found;
    }

    // Written as "network/campaign". An empty network stays visible as "/winter".
    std::vector<std::string> attributed;
    // Holds the af_status of each conversion event, so its size is the number of raises.
    std::vector<std::string> conversions;

private:
    // The delegates are members because Unsubscribe is given the same object that Subscribe
    // received.
    Tarrow::Delegate<void(const std::string&, const std::string&)> attribution_{
        [this](const std::string& network, const std::string& campaign) { attributed.push_back(network + "/" + campaign); }};
    Tarrow::Delegate<void(const Tarrow::AppsFlyerConversionData&)> conversion_{
        [this](const Tarrow::AppsFlyerConversionData& data) { conversions.push_back(data.af_status); }};
};

TEST_F(AppsFlyerManagerTest, StartsTheSdkAndItsAdRevenuePart) {
    // With is_first_launch false no attribution follows, which leaves only the start calls to look
    // at.
    Report(R"({"af_status":"Organic","is_first_launch":false})");
    // The trailing space belongs to the expected text: the second argument is std::nullopt, so
    // nothing follows the key.
    EXPECT_EQ(Rendered("appsflyer", "initSDK"), std::vector<std::string>{"dev-key "});
    EXPECT_EQ(Rendered("appsflyer", "startSDK").size(), 1u);
    EXPECT_EQ(Rendered("appsflyer_adrevenue", "start").size(), 1u);
    // No debug gate: not a debug device.
    EXPECT_EQ(Rendered("appsflyer", "setIsDebug"), std::vector<std::string>{"#0"});
    EXPECT_EQ(Rendered("appsflyer_adrevenue", "setIsDebug"), std::vector<std::string>{"#0"});
    EXPECT_EQ(AppsFlyerManager::Instance()->Owner().Name(), "Tarrow - AppsFlyerManager");
}

TEST_F(AppsFlyerManagerTest, FourReportKinds) {
    // Sent is what reaches Firebase and Attributed is what the event's listeners get. The two can
    // differ for one report, so each row states both.
    struct Fixture {
        const char* Name;
        const char* Json;
        std::vector<std::string> Sent;
        std::vector<std::string> Attributed;
    };
    // The rows fix how fields are mapped. A null adset_id adds no parameter. An empty media_source
    // drops every parameter from the Firebase event, while listeners still get the campaign as
    // "/winter". An organic report gets the network "Organic", and listeners see the campaign
    // "default". A later launch sends nothing at all.
    const std::vector<Fixture> fixtures{
        {"non-organic with campaign only",
         R"({"af_status":"Non-organic","media_source":"ads_net","campaign":"winter","adset_id":null,"is_first_launch":true})",
         {"qv_attribution media_source=ads_net campaign=winter"}, {"ads_net/winter"}},
        {"non-organic with every field",
         R"({"af_status":"Non-organic","media_source":"ads_net","campaign":"winter","adset_id":"a1","af_siteid":"s2",
             "af_keywords":"hearts","is_first_launch":true})",
         {"qv_attribution media_source=ads_net campaign=winter adset=a1 site_id=s2 keywords=hearts"}, {"ads_net/winter"}},
        {"non-organic without media source",
         R"({"af_status":"Non-organic","media_source":"","campaign":"winter","is_first_launch":true})", {"qv_attribution"},
         {"/winter"}},
        {"organic", R"({"af_status":"Organic","af_keywords":"cards","is_first_launch":true})",
         {"qv_attribution media_source=Organic keywords=cards"}, {"Organic/default"}},
        {"not the first launch", R"({"af_status":"Organic","is_first_launch":false})", {}, {}},
    };
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.Name);
        // Each row needs a fresh process state. The subscriptions made in the constructor must
        // outlive this reset, as every row still expects one conversion event, and the vectors
        // belong to the fixture, so they are cleared separately.
        ResetProcess();
        attributed.clear();
        conversions.clear();
        // Analytics runs before the report here, so the attribution can go out straight away; the
        // opposite order has its own test below.
        StartAnalytics();
        Report(fixture.Json);
        EXPECT_EQ(Attributions(), fixture.Sent);
        EXPECT_EQ(attributed, fixture.Attributed);
        EXPECT_EQ(conversions.size(), 1u) << "the conversion event comes with every report";
    }
}

TEST_F(AppsFlyerManagerTest, AReportBeforeAnalyticsIsSentOnceItStarts) {
    Report(R"({"af_status":"Organic","is_first_launch":true})");
    // The report has been delivered, but with analytics not started nothing may reach Firebase
    // yet; the attribution is held back, not lost.
    EXPECT_TRUE(Attributions().empty());
    StartAnalytics();
    // Comparing with a one-element vector also proves that the held attribution is sent once and
    // not repeated.
    EXPECT_EQ(Attributions(), std::vector<std::string>{"qv_attribution media_source=Organic"});
}

TEST_F(AppsFlyerManagerTest, UnreadableReportsAreLoggedAndNothingIsSentOrRaised) {
    StartAnalytics();
    // Valid JSON of the wrong shape counts as unreadable too: an array instead of an object, a
    // number as af_status, or a text as is_first_launch.
    for (const char* json : {"not json", "[1,2]", R"({"af_status":5,"is_first_launch":true})",
                             R"({"af_status":"Organic","is_first_launch":"yes"})", ""}) {
        SCOPED_TRACE(json);
        // Journal and log are emptied for each value, otherwise the line logged for the previous
        // one would satisfy the check.
        ClearJournal();
        log_.Take();
        // The listener is called directly, so no frame is needed before the checks.
        EXPECT_NO_THROW(AppsFlyerManager::CreateInstance()->onConversionDataSuccess(json));
        EXPECT_TRUE(Logged("AppsFlyerManager: the conversion data cannot be read"));
        EXPECT_TRUE(Attributions().empty());
    }
    // The vectors are not cleared inside the loop, so one check after it covers all the values.
    EXPECT_TRUE(conversions.empty());
    EXPECT_TRUE(attributed.empty());
}

TEST_F(AppsFlyerManagerTest, ListenerTextsAndTheStoreLinkOpened) {
    auto& manager = *AppsFlyerManager::CreateInstance();
    log_.Take();
    manager.onConversionDataFail("offline");
    EXPECT_TRUE(Logged("AppsFlyerManager: got conversion data error = offline"));
    manager.onAppOpenAttribution("{}");
    EXPECT_TRUE(Logged("AppsFlyerManager: got onAppOpenAttribution = {}"));
    manager.onAppOpenAttributionFailure("e1");
    EXPECT_TRUE(Logged("AppsFlyerManager: got onAppOpenAttributionFailure error = e1"));
    manager.onInviteLinkGenerated("https://x");
    EXPECT_TRUE(Logged("AppsFlyerManager: generated userInviteLink https://x"));
    manager.onInviteLinkGeneratedFailure("e2");
    EXPECT_TRUE(Logged("AppsFlyerManager: invite link generated failure e2"));

    // The test keeps its own shared pointer to the opener, so it can read the opened addresses
    // after handing it to the locator.
    auto opener = std::make_shared<Platform::Android::DesktopUrlOpener>();
    Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(opener);
    // Off Android the platform facade hands the address to the desktop opener.
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::LinuxPlayer);
    manager.Initialize("dev-key", std::nullopt);
    Tarrow::Analytics::CrossPromotionStoreClick("com.other", "MiniStorePanelIcons");
    Frame();
    EXPECT_TRUE(Logged("onOpenStoreLinkGenerated: generated store link https://app.appsflyer.com/com.other"));
    // Fatal on purpose: back() on an empty list is undefined.
    ASSERT_FALSE(opener->Opened().empty());
    // Only the start is compared, so the address may carry more after the app id.
    EXPECT_EQ(opener->Opened().back().rfind("https://app.appsflyer.com/com.other", 0), 0u);
    // The platform and the locator are shared by the whole process, so both are put back for the
    // tests that follow.
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::Android);
    Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(nullptr);
}

TEST_F(AppsFlyerManagerTest, ThePromptShownMakesTheSdkWaitForTheAnswer) {
    // The prompt module is created first, so it already exists when the report starts the
    // AppsFlyer module.
    auto& att = *Tarrow::Modules::Att::AttManager::CreateInstance();
    Report(R"({"af_status":"Organic","is_first_launch":false})");
    // Starting the SDK alone must not make it wait; the call, with an interval of 60, comes only
    // once OnAttShown is raised.
    EXPECT_TRUE(Rendered("appsflyer", "waitForATTUserAuthorizationWithTimeoutInterval").empty());
    att.OnAttShown.Raise();
    EXPECT_EQ(Rendered("appsflyer", "waitForATTUserAuthorizationWithTimeoutInterval"), std::vector<std::string>{"#60"});
}

}  // namespace
