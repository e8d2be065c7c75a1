// The Android proxies: what each Java callback logs and raises, the missing unit id, late callbacks.

#include "AdsFixture.h"
#include "LogSearch.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobFooterClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobInterstitialClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobMediation.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobMrecClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobRewardedClient.h"
#include "platform/android/AndroidJavaException.h"

using namespace Tarrow::Modules::Advertisement::Mediation::Platforms;
using Platform::Android::AndroidJavaException;
using Platform::Android::AndroidJavaProxy;
using Platform::Android::JavaArgs;
using Platform::Android::JavaNull;

namespace {

// Records every event of a proxy as a line.
struct EventRecorder {
    // One list for all kinds of event, so a comparison checks their order and number as well as
    // their content.
    std::vector<std::string> Lines;
    // The subscriptions capture this recorder, so it must stay in place and outlive the events.
    // Several proxies can share one recorder, but the lines do not say which proxy raised them.
    void Watch(Common::IQVAdEvents& events) {
        events.OnAdLoaded().Subscribe([this] { Lines.push_back("loaded"); });
        events.OnAdFailedToLoad().Subscribe(
            [this](std::string reason) { Lines.push_back("failed:" + reason); });
        // The amount stays a whole number of micros, as Java passes it; the text shows it without
        // rounding.
        events.OnPaidEvent().Subscribe([this](std::int64_t micros, std::string currency) {
            Lines.push_back("paid:" + std::to_string(micros) + ":" + currency);
        });
        events.OnAdClosed().Subscribe([this] { Lines.push_back("closed"); });
        events.OnAdOpening().Subscribe([this] { Lines.push_back("opening"); });
        events.OnAdClicked().Subscribe([this] { Lines.push_back("clicked"); });
        events.OnAdImpressionRecorded().Subscribe([this] { Lines.push_back("impression"); });
    }
};

// Gives the tests proxies that are already created and watched. All proxies of a test write into
// the one recorder, so a test that compares lines has to know which of them have been active.
class AdProxyTest : public AdsFixture {
protected:
    template <class Proxy>
    std::shared_ptr<Proxy> Made(const std::string& adUnitId) {
        auto proxy = std::make_shared<Proxy>();
        proxy->Create(adUnitId);
        // Watched only after Create, so the recorder holds what happens from the first call of the
        // test on.
        recorder.Watch(*proxy);
        return proxy;
    }
    EventRecorder recorder;
};

}  // namespace

TEST_F(AdProxyTest, EachCallbackLogsItsLineAndRaisesItsEvent) {
    struct Case {
        const char* Method;
        // The exact Java types matter: the precision is a 32-bit value and the amount a 64-bit
        // one, and other types are refused, as a later test shows.
        JavaArgs Args;
        const char* Suffix;  // of the log line, after the proxy's tag and ": "
        const char* Event;
    };
    // A null text becomes an empty one in the log line and in the event. The amount 9000000000 is
    // above the 32-bit limit of 4294967295, so it would come out changed if any step narrowed it.
    const std::vector<Case> cases = {
        {"onAdLoaded", {}, "onLoaded Callback", "loaded"},
        {"onAdFailedToLoad", {std::string("No fill")}, "onFailed Callback: No fill", "failed:No fill"},
        {"onAdFailedToLoad", {JavaNull{}}, "onFailed Callback: ", "failed:"},
        {"onAdOpened", {}, "onAdOpened Callback", "opening"},
        {"onAdClosed", {}, "onAdClosed Callback", "closed"},
        {"onPaidEvent",
         {std::int32_t{2}, std::int64_t{250}, std::string("USD")},
         "onPaid Callback. Precision: 2, valueInMicro: 250, currencyCode: USD",
         "paid:250:USD"},
        {"onPaidEvent",
         {std::int32_t{0}, std::int64_t{9000000000}, JavaNull{}},
         "onPaid Callback. Precision: 0, valueInMicro: 9000000000, currencyCode: ",
         "paid:9000000000:"},
        {"onAdClicked", {}, "onClicked Callback.", "clicked"},
        {"onAdImpressionRecorded", {}, "onImpressionRecorded Callback.", "impression"},
    };
    // Held through their common base, since the callbacks enter by name. Footer and mrec log under
    // the same tag.
    const std::vector<std::pair<std::string, std::shared_ptr<AndroidJavaProxy>>> proxies = {
        {"AQVAdmobBannerClient", Made<Android::QVAdmobFooterClient>("footer")},
        {"AQVAdmobBannerClient", Made<Android::QVAdmobMrecClient>("mrec")},
        {"Ads Interstitial", Made<Android::QVAdmobInterstitialClient>("inter")},
        {"Ads Rewarded", Made<Android::QVAdmobRewardedClient>("rewarded")},
    };
    // Four proxies times nine callbacks: the three clients with different tags must behave alike
    // apart from the tag.
    for (const auto& [tag, proxy] : proxies) {
        for (const auto& c : cases) {
            // Reading the lines also discards them, so every round starts with an empty log and an
            // empty recorder.
            InfoLines();
            recorder.Lines.clear();
            proxy->CallFromJava(c.Method, c.Args);
            // The interface name is added to the message because the tag alone does not tell the
            // footer from the mrec.
            EXPECT_EQ(InfoLines(), std::vector<std::string>{tag + ": " + c.Suffix}) << proxy->InterfaceName();
            EXPECT_EQ(recorder.Lines, std::vector<std::string>{c.Event}) << tag << " " << c.Method;
        }
    }
}

TEST_F(AdProxyTest, OnlyTheRewardedProxyHearsTheRewardAndUnknownCallbacksAreJavaErrors) {
    auto rewarded = Made<Android::QVAdmobRewardedClient>("rewarded");
    int rewards = 0;
    // The reward is an event of the rewarded proxy itself, not one of those the recorder
    // subscribes to, so it needs its own counter.
    rewarded->OnUserEarnedReward().Subscribe([&] { ++rewards; });
    InfoLines();
    rewarded->CallFromJava("onUserEarnedReward", {});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"Ads Rewarded: onOnUserEarnedReward Callback"});

    auto interstitial = Made<Android::QVAdmobInterstitialClient>("inter");
    // Four ways to fail: a callback of another proxy, a name that is nearly right, an int where a
    // text belongs, and a 32-bit amount where a 64-bit one is expected. None is converted or
    // ignored.
    EXPECT_THROW(interstitial->CallFromJava("onUserEarnedReward", {}), AndroidJavaException);
    EXPECT_THROW(interstitial->CallFromJava("onAdLoad", {}), AndroidJavaException);
    EXPECT_THROW(interstitial->CallFromJava("onAdFailedToLoad", {std::int32_t{3}}), AndroidJavaException);
    EXPECT_THROW(interstitial->CallFromJava("onPaidEvent", {std::int32_t{2}, std::int32_t{250}, JavaNull{}}),
                 AndroidJavaException);
    // The arguments are checked before an event is raised, so a refused callback leaves no trace
    // with the listeners.
    EXPECT_TRUE(recorder.Lines.empty());
}

TEST_F(AdProxyTest, WithoutAUnitIdThereIsNoJavaObjectAndEveryCallAnswersItsDefault) {
    auto footer = Made<Android::QVAdmobFooterClient>("");
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Warning, "Could not create Banner: null adUnitId"));
    // The comma operator runs the five calls in order. Their lack of effect is checked below,
    // where the journal must hold no call to the footer class.
    footer->Load(), footer->Show(), footer->Hide(), footer->PutOnTop(), footer->SetPosition(1, 2);
    EXPECT_EQ(footer->GetHeightInPixels(), 0);
    EXPECT_EQ(footer->GetWidthInPixels(), 0);
    EXPECT_EQ(footer->GetMediationAdapterClassName(), "");
    // Destroy is allowed on a proxy that has no Java object.
    footer->Destroy();
    auto mrec = Made<Android::QVAdmobMrecClient>("");
    mrec->Show(1, 2);
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Warning, "Could not create Banner: null adUnitId"));
    EXPECT_TRUE(Platform::Android::AndroidBridge::Instance().CallsTo(Ads::kFooterClass).empty());
    EXPECT_TRUE(Platform::Android::AndroidBridge::Instance().CallsTo(Ads::kMrecClass).empty());
    EXPECT_TRUE(recorder.Lines.empty());

    // A full-screen Show without a Java object reports the close before it returns.
    auto interstitial = Made<Android::QVAdmobInterstitialClient>("");
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Warning, "Could not create Interstitial: null adUnitId"));
    auto rewarded = Made<Android::QVAdmobRewardedClient>("");
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Warning, "Could not create Rewarded: null adUnitId"));
    interstitial->Load();
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_EQ(interstitial->GetMediationAdapterClassName(), "");
    // Raises the close itself, so a caller that waits for it before going on does not hang when
    // there is no ad.
    interstitial->Show();
    rewarded->Load();
    EXPECT_FALSE(rewarded->IsLoaded());
    EXPECT_EQ(rewarded->GetMediationAdapterClassName(), "");
    // Discards the line that the interstitial's Show has logged, so the next comparison sees the
    // rewarded proxy alone.
    InfoLines();
    rewarded->Show();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"Ads Rewarded: onAdClosed Callback"});
    // One close from each of the two Show calls; the Load calls add nothing, not even a failure.
    EXPECT_EQ(recorder.Lines, (std::vector<std::string>{"closed", "closed"}));
    EXPECT_EQ(ads().ObjectsMade(Ads::kInterstitialClass) + ads().ObjectsMade(Ads::kRewardedClass), 0);
}

TEST_F(AdProxyTest, AFullScreenShowTheJavaSideRefusesEndsWithACloseAtOnce) {
    ads().QueueLoad("inter", Ads::LoadOutcome::Fill(0.2));
    // Makes Show answer false although the ad is loaded, which separates this case from the
    // rewarded one below, where nothing has been loaded.
    ads().SetShowScript("inter", Ads::ShowScript{.ShowAnswer = false});
    auto interstitial = Made<Android::QVAdmobInterstitialClient>("inter");
    auto notLoaded = Made<Android::QVAdmobRewardedClient>("rewarded");
    notLoaded->Show();  // nothing loaded: the Java side answers false
    EXPECT_EQ(recorder.Lines, std::vector<std::string>{"closed"});

    interstitial->Load();
    // The fill was queued for 0.2 s, so 0.3 s is enough for it to arrive.
    Frame(0.3);
    ASSERT_TRUE(interstitial->IsLoaded());
    recorder.Lines.clear();
    interstitial->Show();
    EXPECT_EQ(recorder.Lines, std::vector<std::string>{"closed"});
    // Leaves time for a close from the Java side; a second one would make the caller run its
    // after-ad steps twice.
    Frame(6);
    EXPECT_EQ(recorder.Lines, std::vector<std::string>{"closed"}) << "no second close from Java";
}

TEST_F(AdProxyTest, AfterDestroyALateCallbackIsOnlyLoggedAndTheJavaObjectIsGoneOnlyWithTheProxy) {
    // A fill without an adapter name, to reach the case where Java returns null for it.
    ads().QueueLoad("footer", Ads::LoadOutcome{.AfterSeconds = 0.2, .AdapterName = std::nullopt});
    auto footer = Made<Android::QVAdmobFooterClient>("footer");
    footer->Load();
    Frame(0.3);
    EXPECT_EQ(recorder.Lines, std::vector<std::string>{"loaded"});
    EXPECT_EQ(footer->GetMediationAdapterClassName(), "") << "a null adapter name reads as empty";
    // The size is 320 by 50 density-independent units times the density; with a density of 2 that
    // is 640 by 100 pixels.
    EXPECT_FLOAT_EQ(footer->GetHeightInPixels(), 50 * profile->Density);
    EXPECT_FLOAT_EQ(footer->GetWidthInPixels(), 320 * profile->Density);

    footer->Destroy();
    EXPECT_EQ(ads().LiveObjects(Ads::kFooterClass), 0);
    EXPECT_EQ(ads().DestroyedObjects(Ads::kFooterClass), 1);
    InfoLines();
    // Plays a callback that was already on its way when the proxy was destroyed.
    ads().Fire("footer", "onAdClicked");
    // Callbacks arrive on a thread of their own, so the test waits for it; otherwise the log could
    // be read before the line is written.
    android.CallbackThread().WaitIdle();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"AQVAdmobBannerClient: onClicked Callback."});
    // Still just the load from before: after Destroy the proxy logs the click but no longer raises
    // the event.
    EXPECT_EQ(recorder.Lines, std::vector<std::string>{"loaded"});
}

TEST_F(AdProxyTest, EachInitializeResetsTheFlagAndOnlyTheLatestHandlerIsCalled) {
    ads().SetInitialization(Ads::Initialization::Delayed, 1);
    auto mediation = std::make_shared<Android::QVAdmobMediation>();
    std::vector<std::string> calls;
    mediation->Initialize(true, true, [&] { calls.push_back("first"); });
    Frame(1.1);
    EXPECT_TRUE(mediation->IsInitialized());
    // The flag goes back to false although the SDK has answered once, so a caller has to wait for
    // the new answer.
    mediation->Initialize(true, true, [&] { calls.push_back("second"); });
    EXPECT_FALSE(mediation->IsInitialized());
    // Called before the second answer is due, so two answers are pending at once. The handler is
    // replaced, not queued: "second" is never called and "third" is called twice.
    mediation->Initialize(true, true, [&] { calls.push_back("third"); });
    Frame(1.1);
    EXPECT_TRUE(mediation->IsInitialized());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}))
        << "both pending answers call the latest";

    ads().SetInitialization(Ads::Initialization::Never);
    // The flag was true before this call and stays false after 60 s, so the reset does not depend
    // on an answer.
    mediation->Initialize(false, false, [&] { calls.push_back("never"); });
    Frame(60);
    EXPECT_FALSE(mediation->IsInitialized());

    ads().SetInitialization(Ads::Initialization::DuringCall);
    mediation->Initialize(false, false, [&] { calls.push_back("during"); });
    // True as soon as Initialize returns, without a frame, so the handler must be stored before
    // the Java call is made.
    EXPECT_TRUE(mediation->IsInitialized());
    EXPECT_EQ(calls.back(), "during");
    EXPECT_TRUE(InfoLines().empty()) << "the mediation proxy logs nothing";
}

TEST_F(AdProxyTest, AnInspectorFailureReachesOnlyAHandlerGivenBefore) {
    auto mediation = std::make_shared<Android::QVAdmobMediation>();
    mediation->CallFromJava("onAdInspectorFailedToOpen", {std::string("early")});  // no handler: nothing
    std::vector<std::string> errors;
    // The handler is kept after it has been used: both failures below reach it, the second with a
    // null text that reads as empty.
    mediation->OpenAdInspector([&](std::string error) { errors.push_back(error); });
    mediation->CallFromJava("onAdInspectorFailedToOpen", {std::string("No internet")});
    mediation->CallFromJava("onAdInspectorFailedToOpen", {JavaNull{}});
    EXPECT_EQ(errors, (std::vector<std::string>{"No internet", ""}));
    // A name the mediation proxy does not know is a Java error here too, even one that sounds like
    // its initialization callback.
    EXPECT_THROW(mediation->CallFromJava("onMediationInitialized", {}), AndroidJavaException);
}

TEST_F(AdProxyTest, NullVersionTextsReadAsEmpty) {
    auto mediation = std::make_shared<Android::QVAdmobMediation>();
    // Asked again after SetVersions the answer differs, so the proxy does not keep the first text.
    EXPECT_EQ(mediation->AdmobSDKVersion(), "23.6.0");
    ads().SetVersions(std::nullopt, "9.9");
    EXPECT_EQ(mediation->AdmobSDKVersion(), "");
    EXPECT_EQ(mediation->ImplementationVersion(), "9.9");
}
