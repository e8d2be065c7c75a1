// The client layer: every Java callback reaches the unit's handlers on the main thread.

#include <atomic>
#include <stdexcept>
#include <thread>

#include "AdsFixture.h"
#include "LogSearch.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMrec.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobRewarded.h"

using namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients;

namespace {

class AdClientsTest : public AdsFixture {
protected:
    // The fixture is built on the thread that runs the test body, so this is the id handlers must
    // report.
    const std::thread::id main = std::this_thread::get_id();
};

}  // namespace

TEST_F(AdClientsTest, ALoadFailureOnTheJavaThreadReachesTheHandlerOnTheMainThreadInTheNextFrame) {
    ads().QueueLoad("footer", Ads::LoadOutcome::Fail("No fill", 0.5));
    QVAdmobFooter footer("footer");
    std::vector<std::string> reasons;
    std::thread::id ranOn;
    int64_t frame = -1;
    footer.OnAdFailedToLoad().Subscribe([&](std::string reason) {
        reasons.push_back(reason);
        ranOn = std::this_thread::get_id();
        frame = FrameCount();
    });
    footer.LoadAd();
    // 0.4 s is short of the 0.5 s delay; the next step brings the total to 0.6 s and passes it.
    Frame(0.4);
    EXPECT_TRUE(reasons.empty());
    // Read before stepping: the failure falls due in the coming frame, and the handler must run
    // within that same frame, not one later.
    const int64_t failingFrame = FrameCount() + 1;
    Frame(0.2);
    EXPECT_EQ(reasons, std::vector<std::string>{"No fill"});
    EXPECT_EQ(ranOn, main);
    EXPECT_EQ(frame, failingFrame);
}

TEST_F(AdClientsTest, AFullRewardedShowArrivesInOrderOnTheMainThreadAndNeverAsAFailureToShow) {
    ads().QueueLoad("rewarded", Ads::LoadOutcome::Fill(0.2));
    // The times are spaced so that each event has its own moment and the order is certain. The ad
    // closes after 2 s, and the 25 frames of 0.1 s below cover 2.5 s.
    ads().SetShowScript("rewarded", Ads::ShowScript{.OpenedAfter = 0.1,
                                                    .ImpressionAfter = 0.2,
                                                    .PaidAfter = 0.3,
                                                    .Paid = {1, 1200, "EUR"},
                                                    .RewardTiming = Ads::ShowScript::Reward::BeforeClose,
                                                    .CloseAfter = 2});
    auto rewarded = QVAdmobRewarded::CreateFast("rewarded");
    std::vector<std::string> seen;
    std::atomic<int> offMain{0};
    // The list has no lock, as handlers are expected on the main thread only. The counter is
    // atomic because it would be raised from another thread if that were broken.
    auto note = [&](std::string what) {
        if (std::this_thread::get_id() != main) ++offMain;
        seen.push_back(std::move(what));
    };
    rewarded->OnAdLoaded().Subscribe([&] { note("loaded"); });
    rewarded->OnAdOpening().Subscribe([&] { note("opening"); });
    rewarded->OnAdImpressionRecorded().Subscribe([&] { note("impression"); });
    rewarded->OnPaidEvent().Subscribe([&](std::int64_t micros, std::string currency) {
        note("paid " + std::to_string(micros) + " " + currency);
    });
    rewarded->OnUserEarnedReward().Subscribe([&] { note("reward"); });
    rewarded->OnAdClosed().Subscribe([&] { note("closed"); });
    rewarded->OnAdFailedToShow().Subscribe([&](std::string) { note("failed to show"); });
    rewarded->OnAdFailedToLoad().Subscribe([&](std::string) { note("failed to load"); });
    rewarded->LoadAd();
    Frame(0.3);
    ASSERT_TRUE(rewarded->IsLoaded());
    EXPECT_EQ(rewarded->GetMediationAdapterClassName(), "com.google.ads.mediation.admob.AdMobAdapter");
    rewarded->Show();
    // The loaded ad is used up as soon as Show is called, before any of its events arrive.
    EXPECT_FALSE(rewarded->IsLoaded()) << "single use";
    for (int i = 0; i < 25; ++i) Frame(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opening", "impression", "paid 1200 EUR", "reward",
                                              "closed"}));
    EXPECT_EQ(offMain.load(), 0);
    rewarded->Destroy();
    // Destroying the client must also release the Java object behind it.
    EXPECT_EQ(ads().LiveObjects(Ads::kRewardedClass), 0);
}

TEST_F(AdClientsTest, AfterDestroyNothingArrivesButAnEventTakenBeforeAnUnsubscribeStillDoes) {
    QVAdmobInterstitial interstitial("inter");
    int clicks = 0;
    // Kept in a variable because the same listener has to be handed to Unsubscribe later.
    Tarrow::Event<>::Listener onClick([&] { ++clicks; });
    interstitial.OnAdClicked().Subscribe(onClick);

    // Arrived on the Java thread and taken; the handler leaves before the main thread runs it.
    ads().Click("inter");
    // Waits until the Java thread has delivered the click. It is then queued for the main thread
    // but has not run, which is the gap this test needs.
    android.CallbackThread().WaitIdle();
    interstitial.OnAdClicked().Unsubscribe(onClick);
    EXPECT_EQ(clicks, 0);
    Frame();
    // The handlers are chosen when the event is raised, so unsubscribing does not recall a queued
    // call. Whatever a handler uses must stay alive until the queue has run once more.
    EXPECT_EQ(clicks, 1);
    ads().Click("inter");
    android.CallbackThread().WaitIdle();
    Frame();
    EXPECT_EQ(clicks, 1) << "unsubscribed before it arrived";

    interstitial.OnAdClicked().Subscribe(onClick);
    // The listener is still subscribed at this point, so the silence that follows is the work of
    // Destroy.
    interstitial.Destroy();
    ads().Click("inter");
    android.CallbackThread().WaitIdle();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Tarrow::ThreadManager::QueuedCount(), 0u) << "no subscriber: nothing was queued";
}

TEST_F(AdClientsTest, ARelayOnTheMainThreadRunsAtOnce) {
    ads().SetInitialization(Ads::Initialization::DuringCall);
    ads().QueueLoad("footer", Ads::LoadOutcome::Fill(0));
    QVAdmobFooter footer("footer");
    int loads = 0;
    footer.OnAdLoaded().Subscribe([&] { ++loads; });
    footer.LoadAd();
    // The stand-in's Java thread delivers; a call from the main thread itself would run inside it.
    ads().ReleaseDue();
    // Delivery came from the Java thread, so the call waits in the queue until the next frame runs
    // it.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Tarrow::ThreadManager::QueuedCount(), 1u);
    Frame();
    EXPECT_EQ(loads, 1);
}

TEST_F(AdClientsTest, AThrowingHandlerIsLoggedAndTheNextEventStillArrives) {
    QVAdmobMrec mrec("mrec");
    std::vector<std::string> seen;
    mrec.OnAdClicked().Subscribe([&] {
        seen.push_back("click");
        throw std::runtime_error("handler failed");
    });
    mrec.OnAdImpressionRecorded().Subscribe([&] { seen.push_back("impression"); });
    ads().Click("mrec");
    ads().Fire("mrec", "onAdImpressionRecorded");
    // Both events are queued before a frame runs, so the throwing handler is followed by waiting
    // work.
    android.CallbackThread().WaitIdle();
    Frame();
    Frame();
    // The exception is caught around the single call: it reaches the log, and the impression
    // behind it is not lost.
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "impression"}));
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Exception, "handler failed"));
}

TEST_F(AdClientsTest, OnlyTheFooterClientLogsTheNativeShowAndHideLines) {
    QVAdmobFooter footer("footer");
    QVAdmobMrec mrec("mrec");
    // Discards the lines written so far, so the next call returns only those of Show and Hide.
    InfoLines();
    footer.Show();
    footer.Hide();
    EXPECT_EQ(InfoLines(),
              (std::vector<std::string>{"[NATIVE_ADMOB] : CALL THE ADMOB SHOW FUNC FOR BANNER",
                                        "[NATIVE_ADMOB] : CALL THE ADMOB HIDE FUNC FOR BANNER"}));
    mrec.Show();
    mrec.Show(10, 20);
    mrec.Hide();
    EXPECT_TRUE(InfoLines().empty());
    // Hide came last, so nothing may remain on screen from the two Show calls before it.
    ASSERT_EQ(ads().VisibleBanners().size(), 0u);
    mrec.Show(10, 20);
    ASSERT_EQ(ads().VisibleBanners().size(), 1u);
    EXPECT_EQ(ads().VisibleBanners()[0].Position, (std::pair{10, 20}));
}

TEST_F(AdClientsTest, TheAdapterStatusIsAskedOnlyUntilItIsKnown) {
    // The first two questions are answered with an empty text and the third with the status.
    ads().SetAdaptersStatus("AdMob: READY", 2);
    auto& mediation = QVAdmobMediation::Instance();
    EXPECT_EQ(mediation.AdaptersStatus(), "");
    EXPECT_EQ(mediation.AdaptersStatus(), "");
    EXPECT_EQ(mediation.AdaptersStatus(), "AdMob: READY");
    EXPECT_EQ(mediation.AdaptersStatus(), "AdMob: READY");
    // Four calls made only three reads: an empty answer is asked for again, and the first
    // non-empty one is kept.
    EXPECT_EQ(ads().AdaptersStatusReads(), 3);
    EXPECT_FLOAT_EQ(mediation.DeviceDensity(), profile->Density);
    profile->Density = 3;
    EXPECT_FLOAT_EQ(mediation.DeviceDensity(), 3) << "read at every call";
}

TEST_F(AdClientsTest, ASecondInitializeResetsTheFlagAndTheInspectorFailureArrivesOnTheMainThread) {
    ads().SetInitialization(Ads::Initialization::Delayed, 0.5);
    ads().SetInspectorFailure("Ad inspector failed", 0.1);
    auto& mediation = QVAdmobMediation::Instance();
    std::atomic<int> first{0}, second{0};
    mediation.Initialize(true, false, [&] { ++first; });
    // 0.6 s passes the 0.5 s that initialisation is set to take.
    Frame(0.6);
    EXPECT_TRUE(mediation.IsInitialized());
    mediation.Initialize(true, false, [&] { ++second; });
    // The flag goes back to false until the second initialisation completes, even though the first
    // had succeeded.
    EXPECT_FALSE(mediation.IsInitialized());
    Frame(0.6);
    EXPECT_TRUE(mediation.IsInitialized());
    // Each callback belongs to its own call, so the second completion does not run the first one
    // again.
    EXPECT_EQ(first.load(), 1);
    EXPECT_EQ(second.load(), 1);

    std::vector<std::string> errors;
    std::thread::id ranOn;
    mediation.OpenAdInspector([&](std::string error) {
        errors.push_back(error);
        ranOn = std::this_thread::get_id();
    });
    Frame(0.2);
    EXPECT_EQ(errors, std::vector<std::string>{"Ad inspector failed"});
    EXPECT_EQ(ranOn, main);
}

// Run under ThreadSanitizer (HEARTS_TSAN=1): the Java thread raises while the main thread subscribes.
TEST_F(AdClientsTest, TheJavaThreadRaisesWhileTheMainThreadSubscribesAndUnsubscribes) {
    constexpr int kRaises = 500;
    QVAdmobFooter footer("footer");
    std::atomic<int> calls{0};
    // This listener stays subscribed throughout and gives the lower bound of the count.
    Tarrow::Event<std::int64_t, std::string>::Listener steady([&](std::int64_t, std::string) { ++calls; });
    footer.OnPaidEvent().Subscribe(steady);
    for (int i = 0; i < kRaises; ++i)
        ads().Fire("footer", "onPaidEvent", {std::int32_t{1}, std::int64_t{i}, std::string("USD")});
    // Runs while the Java thread may still be delivering, so the subscriber list changes during
    // raises. Each passing listener is gone at the end of its turn, even if a call to it is still
    // queued.
    for (int i = 0; i < kRaises; ++i) {
        Tarrow::Event<std::int64_t, std::string>::Listener passing(
            [&](std::int64_t, std::string) { ++calls; });
        footer.OnPaidEvent().Subscribe(passing);
        footer.OnPaidEvent().Unsubscribe(passing);
    }
    // After this all raises have been queued, and the one frame that follows runs them.
    android.CallbackThread().WaitIdle();
    Frame();
    // A raise reaches the steady listener and at most one passing listener, as no two of those are
    // subscribed together. The 500 raises thus give between 500 and 1,000 calls, depending on
    // timing.
    EXPECT_GE(calls.load(), kRaises) << "the steady handler hears every raise";
    EXPECT_LE(calls.load(), 2 * kRaises);
}
