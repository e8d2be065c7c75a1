/*
 * Joins public events, counters fed by listeners on those events, and a queue of distractions that
 * is run on request. An Emit method only raises its event; a counter changes because the
 * constructor subscribed a counting listener to that event. The IEventManager overrides lead to
 * the same event members, so both ways of subscribing share one listener list. The counters are
 * plain integers without a lock, which relies on ad events being raised from a single thread.
 */
#pragma once
// The library's process-wide event hub. Ad units announce what happens to ads, the game announces
// rounds, the attribution module its results; every ad event is counted in memory. Raising runs the
// listeners at once on the caller's thread (always the main thread in this program).

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Events/IEventManager.h"
#include "Tarrow/Events/QVAdType.h"
#include "Tarrow/Events/UserDistractionsHandler.h"

namespace Tarrow {

// A declaration is enough here because the hub only passes a reference on; a listener that reads
// the report needs the full definition.
struct AppsFlyerConversionData;  // the attribution SDK's conversion report

class EventManager : public IEventManager {
public:
    static constexpr std::string_view kFullTypeName = "Tarrow.EventManager";

    // The one hub, created on first use.
    static EventManager& Instance();

    // A fresh hub with its counting listeners; the program uses Instance().
    EventManager();
    // The counting listeners hold references to this object's counters, so a copied listener would
    // go on counting into the original hub.
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Ad events and their counters (in the order the counting listeners are subscribed).
    Event<> OnShowFullScreenBanner;
    // The count hangs on a listener like any other: calling Clear on one of these events would
    // also drop its counting listener, and the counter would stand still from then on.
    Event<> OnCloseFullScreenBanner;
    Event<> OnRewardedVideoReady;
    Event<> OnRewardUser;
    Event<> OnRewardCancelled;
    Event<> OnDesiredImpressionInterstitial;
    Event<> OnDesiredImpressionRewardedVideo;
    Event<> OnImpressionInterstitial;
    Event<> OnImpressionRewardedVideo;
    Event<> OnImpressionFastRewardedVideo;
    Event<> OnImpressionBanner;
    Event<> OnImpressionMrec;
    Event<> OnClickInterstitial;
    Event<> OnClickBanner;
    Event<> OnClickMrec;

    // Each counter rises by one per raise, whether the raise comes from an Emit method or from the
    // event directly. On the second raise of OnClickBanner, a listener subscribed after
    // construction already reads ClickBanner as 2.
    std::int32_t ShowFullScreenBanner = 0;
    std::int32_t CloseFullScreenBanner = 0;
    std::int32_t RewardedVideoReady = 0;
    std::int32_t RewardUser = 0;
    std::int32_t RewardCancelled = 0;
    // The desired impressions are counted apart from the actual ones and enter neither of the sums
    // below.
    std::int32_t DesiredImpressionInterstitial = 0;
    std::int32_t DesiredImpressionRewardedVideo = 0;
    std::int32_t ImpressionInterstitial = 0;
    std::int32_t ImpressionRewardedVideo = 0;
    std::int32_t ImpressionFastRewardedVideo = 0;
    std::int32_t ImpressionBanner = 0;
    std::int32_t ImpressionMrec = 0;
    std::int32_t ClickInterstitial = 0;
    std::int32_t ClickBanner = 0;
    std::int32_t ClickMrec = 0;

    // Uncounted events.
    Event<QVAdType, std::int64_t, const std::string&, const std::string&> OnAdPaidEvent;
    Event<> GameRoundFinished;
    Event<> GameRoundStarted;
    Event<> GameEnded;
    Event<> OnAudioSettingsReset;
    Event<const std::string&, const std::string&> OnAttributionEventSent;
    Event<const AppsFlyerConversionData&> OnConversionDataReceived;

    // Raises the full-screen banner event and so counts in ShowFullScreenBanner;
    // ImpressionInterstitial changes only through its own event.
    void EmitShowInterstitial() { OnShowFullScreenBanner.Raise(); }
    void EmitCloseInterstitial() { OnCloseFullScreenBanner.Raise(); }
    void EmitRewardedVideoReady() { OnRewardedVideoReady.Raise(); }
    void EmitRewardUser() { OnRewardUser.Raise(); }
    void EmitRewardCancelled() { OnRewardCancelled.Raise(); }
    void EmitDesiredImpressionInterstitial() { OnDesiredImpressionInterstitial.Raise(); }
    void EmitDesiredImpressionRewardedVideo() { OnDesiredImpressionRewardedVideo.Raise(); }
    void EmitImpressionInterstitial() { OnImpressionInterstitial.Raise(); }
    void EmitImpressionRewardedVideo() { OnImpressionRewardedVideo.Raise(); }
    void EmitImpressionFastRewardedVideo() { OnImpressionFastRewardedVideo.Raise(); }
    void EmitImpressionBanner() { OnImpressionBanner.Raise(); }
    void EmitImpressionMrec() { OnImpressionMrec.Raise(); }
    void EmitClickInterstitial() { OnClickInterstitial.Raise(); }
    void EmitClickBanner() { OnClickBanner.Raise(); }
    void EmitClickMrec() { OnClickMrec.Raise(); }
    // No counter follows this event, so the amounts reach its listeners and are not kept here. The
    // strings are passed by reference: a listener that needs them after the raise must copy them.
    void EmitAdPaidEvent(QVAdType adType, std::int64_t valueInMicros, const std::string& currency,
                         const std::string& adapterName) {
        OnAdPaidEvent.Raise(adType, valueInMicros, currency, adapterName);
    }
    void EmitGameRoundFinished() override { GameRoundFinished.Raise(); }
    void EmitGameRoundStarted() { GameRoundStarted.Raise(); }
    void EmitGameEnded() { GameEnded.Raise(); }
    void EmitAudioSettingsReset() { OnAudioSettingsReset.Raise(); }
    void EmitAttributionEventSent(const std::string& network, const std::string& campaign) {
        OnAttributionEventSent.Raise(network, campaign);
    }
    void EmitOnConversionDataReceived(const AppsFlyerConversionData& data) {
        OnConversionDataReceived.Raise(data);
    }

    // The two kinds have separate counters: 3 ordinary and 2 fast impressions give 5. An
    // impression announced through both events would count twice.
    std::int32_t AllRewardedVideoImpressions() const {
        return ImpressionRewardedVideo + ImpressionFastRewardedVideo;
    }
    // Adds the five actual impression counters and leaves out shows, clicks and desired
    // impressions. Banner 4, interstitial 1, mrec 2, rewarded 3 and fast rewarded 2 give 12.
    std::int32_t SumOfAdsImpressions() const {
        return ImpressionBanner + ImpressionInterstitial + ImpressionMrec + ImpressionRewardedVideo +
               ImpressionFastRewardedVideo;
    }

    // The user may be interrupted now: one pass over the distraction queue.
    void EmitOnCanDistractUser() { distractionsHandler_.DistractUser(); }
    // The action is taken by value and moved on, so a caller who wants to dequeue it later can
    // keep a copy.
    void EnqueueDistraction(UserDistractionsHandler::DistractionAction action, std::int32_t priority) {
        distractionsHandler_.EnqueueDistraction(std::move(action), priority);
    }
    void DequeueDistraction(const UserDistractionsHandler::DistractionAction& action) {
        distractionsHandler_.DequeueDistraction(action);
    }
    // For the event-manager debug page.
    const UserDistractionsHandler& DistractionsHandler() const { return distractionsHandler_; }

    void SubscribeGameRoundFinished(Listener listener) override {
        GameRoundFinished.Subscribe(std::move(listener));
    }
    // Matching goes by target, name and serial. A listener with a target and a name can be built
    // anew for this call, but an anonymous one must be a copy of the one subscribed, or nothing is
    // removed.
    void UnsubscribeGameRoundFinished(const Listener& listener) override {
        GameRoundFinished.Unsubscribe(listener);
    }
    void SubscribeGameRoundStarted(Listener listener) override {
        GameRoundStarted.Subscribe(std::move(listener));
    }
    void UnsubscribeGameRoundStarted(const Listener& listener) override {
        GameRoundStarted.Unsubscribe(listener);
    }
    void SubscribeGameEnded(Listener listener) override { GameEnded.Subscribe(std::move(listener)); }
    void UnsubscribeGameEnded(const Listener& listener) override { GameEnded.Unsubscribe(listener); }

private:
    // Owned by the hub and handed out only as const, so changes to the queue go through the hub's
    // own methods.
    UserDistractionsHandler distractionsHandler_;
};

}  // namespace Tarrow
