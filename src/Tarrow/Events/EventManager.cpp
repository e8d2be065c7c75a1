/*
 * Creates the shared hub and ties each ad event to its counter during construction, so raising the
 * event is itself what counts it.
 */
#include "EventManager.h"

namespace Tarrow {

// The local static is constructed on the first call, so the counting listeners are in place before
// a caller can subscribe.
EventManager& EventManager::Instance() {
    static EventManager hub;
    return hub;
}

EventManager::EventManager() {
    // The counting listeners come first, so each counter is up to date for every later listener.
    auto count = [this](Event<>& event, std::int32_t& counter) {
        // The listener refers to a counter inside this hub. All of them share one target and name,
        // but each sits on a different event.
        event.Subscribe(Event<>::Listener(this, "Count", [&counter] { ++counter; }));
    };
    count(OnShowFullScreenBanner, ShowFullScreenBanner);
    count(OnCloseFullScreenBanner, CloseFullScreenBanner);
    count(OnRewardedVideoReady, RewardedVideoReady);
    count(OnRewardUser, RewardUser);
    count(OnRewardCancelled, RewardCancelled);
    count(OnDesiredImpressionInterstitial, DesiredImpressionInterstitial);
    count(OnDesiredImpressionRewardedVideo, DesiredImpressionRewardedVideo);
    count(OnImpressionInterstitial, ImpressionInterstitial);
    count(OnImpressionRewardedVideo, ImpressionRewardedVideo);
    count(OnImpressionFastRewardedVideo, ImpressionFastRewardedVideo);
    count(OnImpressionBanner, ImpressionBanner);
    count(OnImpressionMrec, ImpressionMrec);
    count(OnClickInterstitial, ClickInterstitial);
    count(OnClickBanner, ClickBanner);
    count(OnClickMrec, ClickMrec);
}

}  // namespace Tarrow
