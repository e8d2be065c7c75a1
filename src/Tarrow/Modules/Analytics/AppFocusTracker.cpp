/*
 * Sends the pause and resume events and names what was on screen. Start takes over the current
 * screen and subscribes four listeners, which keep the screen, the last game event and the
 * interstitial flag current. OnApplicationPause reads those fields, and OnDestroy removes the
 * listeners.
 */
#include "AppFocusTracker.h"

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/Manager.h"

namespace Tarrow {

using AnalyticsSystem::AppScreen;
using AnalyticsSystem::GameEvent;

namespace {

// Each of these four builders serves both subscribing and unsubscribing, so the tracker and the
// name are the same both times. The function is left empty when unsubscribing, so keep the names
// in one place.
Delegate<void(AppScreen)> ScreenListener(AppFocusTracker* tracker, std::function<void(AppScreen)> f = {}) {
    return Delegate<void(AppScreen)>(tracker, "AppFocusTracker.OnShowScreen", std::move(f));
}
Delegate<void(GameEvent)> GameListener(AppFocusTracker* tracker, std::function<void(GameEvent)> f = {}) {
    return Delegate<void(GameEvent)>(tracker, "AppFocusTracker.OnGame", std::move(f));
}
Delegate<void()> ShownListener(AppFocusTracker* tracker, std::function<void()> f = {}) {
    return Delegate<void()>(tracker, "AppFocusTracker.OnImpressionInterstitial", std::move(f));
}
Delegate<void()> ClosedListener(AppFocusTracker* tracker, std::function<void()> f = {}) {
    return Delegate<void()>(tracker, "AppFocusTracker.OnCloseFullScreenBanner", std::move(f));
}

}  // namespace

// The injected pointer is only compared here, so a manager that is no longer the current one is
// not called.
AnalyticsSystem::Manager* AppFocusTracker::LiveManager() const {
    return manager_ && manager_ == Analytics::GetManager() ? manager_ : nullptr;
}

void AppFocusTracker::Start() {
    // A screen shown before the subscription below would otherwise be missed.
    screen_ = Analytics::CurrentAppScreen();
    Analytics::OnShowScreen().Subscribe(ScreenListener(this, [this](AppScreen screen) { screen_ = screen; }));
    Analytics::OnGame().Subscribe(GameListener(this, [this](GameEvent gameEvent) { gameEvent_ = gameEvent; }));
    auto& events = EventManager::Instance();
    events.OnImpressionInterstitial.Subscribe(ShownListener(this, [this] { isInterstitialScreen_ = true; }));
    events.OnCloseFullScreenBanner.Subscribe(ClosedListener(this, [this] { isInterstitialScreen_ = false; }));
    subscribed_ = true;
}

void AppFocusTracker::OnDestroy() {
    // Without a completed Start there is nothing to remove.
    if (!subscribed_) return;
    Analytics::OnShowScreen().Unsubscribe(ScreenListener(this));
    Analytics::OnGame().Unsubscribe(GameListener(this));
    auto& events = EventManager::Instance();
    events.OnImpressionInterstitial.Unsubscribe(ShownListener(this));
    events.OnCloseFullScreenBanner.Unsubscribe(ClosedListener(this));
}

void AppFocusTracker::OnApplicationPause(bool paused) {
    AnalyticsSystem::Manager* manager = LiveManager();
    if (!manager) return;
    if (!paused) {
        manager->SendEvent(Group, "qv_app_resume", {});
        return;
    }
    manager->SendEvent(Group, "qv_app_minimize", {});
    std::string screen;
    // The interstitial covers the screen, so it takes precedence. With one showing, a last event
    // of Finish gives "end_game_interstitial" and Start gives "start_game_interstitial"; with
    // none, AppScreen::Store gives "store".
    if (isInterstitialScreen_)
        screen = gameEvent_ == GameEvent::Finish ? "end_game_interstitial" : "start_game_interstitial";
    else
        screen = AnalyticsSystem::AnalyticsNameStringExtension::GetAnalyticsName(screen_);
    manager->SendEvent(Group, "evt_sent_background", {AnalyticsSystem::Parameter("screen", screen)});
}

}  // namespace Tarrow
