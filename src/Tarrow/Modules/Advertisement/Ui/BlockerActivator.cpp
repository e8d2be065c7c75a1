/*
 * Runs one showing of the blocker from Show to Hide. Show notes the time, stores the callback,
 * activates the object and listens for the hub's full-screen event, which sets the flag that lets
 * taps through. A click that passes the flag or the timeout ends in Hide with the callback; Hide
 * called with false drops the callback unrun. Update deals with the debug tint alone.
 */
#include "Tarrow/Modules/Advertisement/Ui/BlockerActivator.h"

#include <cstdio>
#include <string>
#include <utility>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::Modules::Advertisement::Ui {

namespace {

std::string BlockerUsedText(float elapsed, bool wasAdShown) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(elapsed));
    return std::string("Blocker used, tap at ") + seconds + " interstitial " + (wasAdShown ? "" : "not ") +
           "shown";
}

// Unsubscribe builds this with a null handler, so owner and name are what tie it to the subscribed
// listener; both must stay the same for the two calls.
Delegate<void()> ShownListener(BlockerActivator* blocker, std::function<void()> handler) {
    return {blocker, "BlockerActivator.OnFullScreenAdShown", std::move(handler)};
}

}  // namespace

void BlockerActivator::Awake() {
    _button = Owner().GetComponent<Engine::Ui::Button>();
    _image = Owner().GetComponent<Engine::Ui::Image>();
    if (_image) _originalColor = _image->GetColor();
    if (_button) _button->OnClick().AddListener([this] { HandleClick(); });
}

float BlockerActivator::Now() const {
    return static_cast<float>(GetWorld().GetTime().UnscaledTime());
}

float BlockerActivator::ElapsedTime() const {
    return Now() - _blockerShownTimestamp;
}

// A second Show without a Hide restarts the timeout and replaces the earlier callback without
// running it.
void BlockerActivator::Show(std::function<void()> action) {
    Debug::Log("[Ads] Blocker was shown");
    _blockerShownTimestamp = Now();
    _wasAdShown = false;
    _callbackAction = std::move(action);
    Owner().SetActive(true);
    Subscribe();
}

void BlockerActivator::Hide(bool withCallback) {
    Debug::Log("[Ads] Blocker was hidden");
    Unsubscribe();
    Owner().SetActive(false);
    // Taken first: the callback may show the blocker again with a callback of its own.
    auto callback = std::exchange(_callbackAction, nullptr);
    if (withCallback && callback) callback();
}

void BlockerActivator::HandleClick() {
    // With no ad reported, a tap at 2.9 s is ignored and one at 3.0 s goes on.
    if (!_wasAdShown && !ShouldHandleTaps()) return;
    // Built before Hide, whose callback may call Show and so reset the time and flag read here.
    const std::string text = BlockerUsedText(ElapsedTime(), _wasAdShown);
    Platform::Sdk::Crashlytics::Instance().Log(text);
    Debug::Log(text);
    Hide(true);
}

void BlockerActivator::Update() {
    if (!_image) return;
    if (!_isVisible) {
        _image->SetColor(_originalColor);
        return;
    }
    const bool accepting = _button && _button->Interactable() && ShouldHandleTaps();
    _image->SetColor(accepting ? _enabledColor : _visibleColor);
}

void BlockerActivator::OnDestroy() {
    // The listener captures this object, so it must leave the hub before the object is gone.
    Unsubscribe();
}

void BlockerActivator::Subscribe() {
    // Shown twice without a hide: one subscription.
    if (_subscribed) return;
    EventManager::Instance().OnShowFullScreenBanner.Subscribe(
        ShownListener(this, [this] { OnFullScreenAdShown(); }));
    _subscribed = true;
}

void BlockerActivator::Unsubscribe() {
    if (!_subscribed) return;
    EventManager::Instance().OnShowFullScreenBanner.Unsubscribe(ShownListener(this, nullptr));
    _subscribed = false;
}

}  // namespace Tarrow::Modules::Advertisement::Ui
