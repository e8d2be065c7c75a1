/*
 * Exercises the event hub: emitting an ad event raises it and increases its counter, derived
 * totals add up the impression counters, and game, payment and attribution events hand their
 * arguments to listeners. User distractions are queued through the same hub and run when it
 * signals that the user can be distracted. The tests use hubs of their own, so counts start from
 * zero and do not leak between tests.
 */
#include "Tarrow/Events/EventManager.h"

#include <gtest/gtest.h>

using namespace Tarrow;

TEST(EventManagerTest, EachAdEmitRaisesItsEventAndCountsIt) {
    EventManager hub;
    // Ties an emit method to the event it must raise and the counter it must increase, through
    // member pointers, so a single loop can check every pairing in the table.
    struct Case {
        void (EventManager::*emit)();
        Event<> EventManager::*event;
        std::int32_t EventManager::*counter;
    };
    const Case cases[] = {
        {&EventManager::EmitShowInterstitial, &EventManager::OnShowFullScreenBanner,
         &EventManager::ShowFullScreenBanner},
        {&EventManager::EmitCloseInterstitial, &EventManager::OnCloseFullScreenBanner,
         &EventManager::CloseFullScreenBanner},
        {&EventManager::EmitRewardedVideoReady, &EventManager::OnRewardedVideoReady,
         &EventManager::RewardedVideoReady},
        {&EventManager::EmitRewardUser, &EventManager::OnRewardUser, &EventManager::RewardUser},
        {&EventManager::EmitRewardCancelled, &EventManager::OnRewardCancelled,
         &EventManager::RewardCancelled},
        {&EventManager::EmitDesiredImpressionInterstitial, &EventManager::OnDesiredImpressionInterstitial,
         &EventManager::DesiredImpressionInterstitial},
        {&EventManager::EmitDesiredImpressionRewardedVideo, &EventManager::OnDesiredImpressionRewardedVideo,
         &EventManager::DesiredImpressionRewardedVideo},
        {&EventManager::EmitImpressionInterstitial, &EventManager::OnImpressionInterstitial,
         &EventManager::ImpressionInterstitial},
        {&EventManager::EmitImpressionRewardedVideo, &EventManager::OnImpressionRewardedVideo,
         &EventManager::ImpressionRewardedVideo},
        {&EventManager::EmitImpressionFastRewardedVideo, &EventManager::OnImpressionFastRewardedVideo,
         &EventManager::ImpressionFastRewardedVideo},
        {&EventManager::EmitImpressionBanner, &EventManager::OnImpressionBanner,
         &EventManager::ImpressionBanner},
        {&EventManager::EmitImpressionMrec, &EventManager::OnImpressionMrec, &EventManager::ImpressionMrec},
        {&EventManager::EmitClickInterstitial, &EventManager::OnClickInterstitial,
         &EventManager::ClickInterstitial},
        {&EventManager::EmitClickBanner, &EventManager::OnClickBanner, &EventManager::ClickBanner},
        {&EventManager::EmitClickMrec, &EventManager::OnClickMrec, &EventManager::ClickMrec},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // No counter can hold -1 here, so an emit that raised some other event would leave this
        // value in place and fail the check below.
        std::int32_t seenByListener = -1;
        // A later listener sees the counter already raised: the counting listener comes first.
        (hub.*c.event).Subscribe(Event<>::Listener([&] { seenByListener = hub.*c.counter; }));
        (hub.*c.emit)();
        (hub.*c.emit)();
        EXPECT_EQ(hub.*c.counter, 2) << i;
        // The listener reads the counter during the raise. After two emits it must have seen 2; if
        // counting came after the listeners, it would have seen 1.
        EXPECT_EQ(seenByListener, 2) << i;
    }
}

// One banner, one interstitial, one MREC, one rewarded and two fast rewarded impressions add up to
// 6, of which 1 + 2 = 3 are rewarded. The click, the desired impression and the show must not be
// counted.
TEST(EventManagerTest, DerivedCountersCountImpressionsOnly) {
    EventManager hub;
    hub.EmitImpressionBanner();
    hub.EmitImpressionInterstitial();
    hub.EmitImpressionMrec();
    hub.EmitImpressionRewardedVideo();
    hub.EmitImpressionFastRewardedVideo();
    hub.EmitImpressionFastRewardedVideo();
    hub.EmitClickBanner();
    hub.EmitDesiredImpressionInterstitial();
    hub.EmitShowInterstitial();
    EXPECT_EQ(hub.SumOfAdsImpressions(), 6);
    EXPECT_EQ(hub.AllRewardedVideoImpressions(), 3);
    hub.ImpressionBanner = 10;  // counters are writable
    // The sum is worked out from the counters when it is read: 10 for banners plus the 5 other
    // impressions gives 15.
    EXPECT_EQ(hub.SumOfAdsImpressions(), 15);
}

TEST(EventManagerTest, GameAndAttributionEventsPassTheirArguments) {
    EventManager hub;
    // Calls go partly through the interface and partly through the class, and both must reach the
    // same events.
    IEventManager& modules = hub;
    int finished = 0, started = 0, ended = 0;
    // This listener is kept in a variable with a target and a name, so that the very same one can
    // be removed later.
    IEventManager::Listener onFinished(&finished, "OnFinished", [&] { ++finished; });
    modules.SubscribeGameRoundFinished(onFinished);
    modules.SubscribeGameRoundStarted(IEventManager::Listener([&] { ++started; }));
    modules.SubscribeGameEnded(IEventManager::Listener([&] { ++ended; }));
    hub.EmitGameRoundStarted();
    modules.EmitGameRoundFinished();
    hub.EmitGameEnded();
    modules.UnsubscribeGameRoundFinished(onFinished);
    // Raised again after the removal, so the finished count must stay at 1.
    hub.EmitGameRoundFinished();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);

    std::string paid;
    hub.OnAdPaidEvent.Subscribe(decltype(hub.OnAdPaidEvent)::Listener(
        [&](QVAdType type, std::int64_t micros, const std::string& currency, const std::string& adapter) {
            paid = EnumNames::ToString(type) + " " + std::to_string(micros) + " " + currency + " " + adapter;
        }));
    // The amount is far above the 32-bit limit of 2147483647, so it arrives intact only if it is
    // passed as a 64-bit value all the way. The type is turned into its name by the listener, not
    // by the hub.
    hub.EmitAdPaidEvent(QVAdType::MediumRect, 1234567890123, "USD", "AdMob");
    EXPECT_EQ(paid, "MediumRect 1234567890123 USD AdMob");

    std::string attribution;
    hub.OnAttributionEventSent.Subscribe(decltype(hub.OnAttributionEventSent)::Listener(
        [&](const std::string& network, const std::string& campaign) {
            attribution = network + "/" + campaign;
        }));
    hub.EmitAttributionEventSent("Organic", "default");
    EXPECT_EQ(attribution, "Organic/default");
}

TEST(EventManagerTest, DistractionCallsGoToTheQueue) {
    EventManager hub;
    int shown = 0;
    // The prompt increases its count and returns true, which tells the queue that the user was
    // distracted. It is then taken out, so the queue is empty after the signal.
    UserDistractionsHandler::DistractionAction prompt(&shown, "TryShowAppRatingPopup",
                                                      [&] { return ++shown > 0; });
    hub.EnqueueDistraction(prompt, 0);
    std::string log;
    EXPECT_EQ(hub.DistractionsHandler().LogOfDistractions(log), "Priority: 0 Name: TryShowAppRatingPopup\n");
    hub.EmitOnCanDistractUser();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hub.DistractionsHandler().Count(), 0u);
    hub.EnqueueDistraction(prompt, 3);
    // Removed before any signal, so it leaves the queue without being run.
    hub.DequeueDistraction(prompt);
    EXPECT_EQ(hub.DistractionsHandler().Count(), 0u);
    // The shared instance must be the same object at each call; the hub used above is separate
    // from it.
    EXPECT_EQ(&EventManager::Instance(), &EventManager::Instance());
}
