/*
 * Feeds one process-wide footer height from the ad module. FollowAds polls until the module has a
 * footer, subscribes to its re-initialisations, then either starts waiting for a real height or
 * sets 0. The wait ends in SetFooterHeight, which caches the value, stores it and raises the
 * change. Readers use FooterHeight, which fills the cache from the store on first use, so a height
 * is available before the ads are.
 */
#include "ui_toolkit/Banner/BannerHeightProvider.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/IPreferenceStore.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/Async.h"
#include "engine/Routine.h"
#include "ui_toolkit/Banner/IFooterBannerSource.h"

namespace UiToolkit {

namespace {

struct ProcessState {
    std::optional<int> footerHeight;
    std::optional<bool> tablet;
    // Holds views, not copies, so a key must outlive this state; the keys passed in are string
    // constants.
    std::set<std::string_view> reportedKeys;  // stored heights already refused once
};

ProcessState& State() {
    static ProcessState state;
    return state;
}

Tarrow::IPreferenceStore* Store() {
    return Tarrow::ServiceLocator<Tarrow::IPreferenceStore>::Instance().get();
}

IFooterBannerSource* Ads() {
    return Tarrow::ServiceLocator<IFooterBannerSource>::Instance().get();
}

// A height stored at an earlier launch, or `fallback` when there is none or it is outside the sane range.
int StoredOr(const char* key, int fallback, bool zeroAllowed) {
    const Tarrow::IPreferenceStore* store = Store();
    if (!store || !store->HasKey(key)) return fallback;
    const int stored = store->GetInt(key);
    // On a 2400 pixel screen 600 passes, while 601 and -1 give the fallback. A stored 0 passes
    // only for the key that may hold it.
    if (BannerHeightProvider::IsSaneHeight(stored) && (zeroAllowed || stored != 0)) return stored;
    // Read on every frame the footer is 0, so said once.
    if (State().reportedKeys.insert(key).second)
        Tarrow::Debug::LogError("The stored footer height " + std::to_string(stored) + " under \"" + key +
                                "\" is outside 0 to a quarter of the screen height; using " +
                                std::to_string(fallback));
    return fallback;
}

}  // namespace

int BannerHeightProvider::MaxSaneHeight() {
    // Integer division, so 2399 gives 599. An unknown screen height of 0 leaves 0 as the only sane
    // value.
    return std::max(Tarrow::Utilities::DeviceScreen::Height(), 0) / 4;
}

bool BannerHeightProvider::IsSaneHeight(int pixels) {
    return pixels >= 0 && pixels <= MaxSaneHeight();
}

int BannerHeightProvider::RoundPixels(float pixels) {
    // In the default rounding mode 88.5 gives 88 and 89.5 gives 90.
    return static_cast<int>(std::nearbyint(pixels));
}

int BannerHeightProvider::TabletDefaultHeightInPixels() {
    return RoundPixels(Tarrow::Utilities::DeviceScreen::ConvertDPToPixels(90));
}

int BannerHeightProvider::PortraitDefaultHeightInPixels() {
    return RoundPixels(Tarrow::Utilities::DeviceScreen::ConvertDPToPixels(59));
}

bool BannerHeightProvider::IsTablet() {
    auto& tablet = State().tablet;
    // Asked once and kept, so the default cannot switch between the two device classes during a
    // session.
    if (!tablet) tablet = Tarrow::Utilities::DeviceScreen::IsTablet();
    return *tablet;
}

int BannerHeightProvider::DeviceDefault() {
    return IsTablet() ? TabletDefaultHeightInPixels() : PortraitDefaultHeightInPixels();
}

Tarrow::Event<int>& BannerHeightProvider::OnFooterHeightChanged() {
    static Tarrow::Event<int> changed;
    return changed;
}

int BannerHeightProvider::FooterHeight() {
    auto& height = State().footerHeight;
    // Only fills the cache: a first read neither raises the change event nor writes to the store.
    if (!height) height = StoredOr(LastFooterHeightKey, DeviceDefault(), true);
    return *height;
}

void BannerHeightProvider::SetFooterHeight(int value) {
    auto& height = State().footerHeight;
    // An empty cache never counts as equal, so a set before the first read is announced even if it
    // matches the stored height.
    if (height && *height == value) return;
    height = value;
    if (Tarrow::IPreferenceStore* store = Store()) {
        // Reaches the disk with the store's next flush.
        store->SetInt(LastFooterHeightKey, value);
        // Setting 150 and then 0 leaves 0 under the first key and 150 under this one, so
        // FooterHeightNotZero still has 150 to return.
        if (value != 0) store->SetInt(LastFooterHeightNotZeroKey, value);
    }
    // Raised last, so a listener that reads FooterHeight gets the new value.
    OnFooterHeightChanged().Raise(value);
}

int BannerHeightProvider::FooterHeightNotZero() {
    const int height = FooterHeight();
    return height != 0 ? height : StoredOr(LastFooterHeightNotZeroKey, DeviceDefault(), false);
}

void BannerHeightProvider::ResetForNewProcess() {
    // Listeners stay subscribed, since the event is a static of its own, and the stored heights
    // stay too.
    State() = {};
}

void BannerHeightProvider::OnAwake() {
    followRoutine_ = StartRoutine(FollowAds());
}

Engine::Routine BannerHeightProvider::FollowAds() {
    while (!Ads() || !Ads()->HasFooter()) co_await Engine::Delay(AdsPollMilliseconds);
    IFooterBannerSource& ads = *Ads();
    // Subscribed also while the footer is banned, so that a footer allowed again later (a timed no-ads
    // item running out) gets its height back in this session.
    ads.OnAdsReinitialized().Subscribe({this, "BannerHeightProvider.OnAdsReinitialized",
                                        [this](bool allowed) { OnAdsReinitialized(allowed); }});
    // Tells OnDestruction that there is a subscription to remove; the component may be destroyed
    // while the poll is still running.
    subscribed_ = true;
    if (ads.IsFooterAllowed())
        StartWaiting();
    else
        SetFooterHeight(0);
}

// Checks once a frame until the rounded height is above 0. A banner of 0.4 pixels rounds to 0 and
// keeps the wait going.
Engine::Routine BannerHeightProvider::WaitForNonZeroFooterHeight() {
    int height = 0;
    while (true) {
        if (IFooterBannerSource* ads = Ads()) height = RoundPixels(ads->FooterHeightInPixels());
        if (height > 0) break;
        co_await Engine::Wait::NextFrame();
    }
    // Cleared before the height is set, so a listener of the change sees the wait as over and a
    // new one can start.
    waiting_ = false;
    const IFooterBannerSource* ads = Ads();
    // Permission is asked again because it may have gone during the wait; the height then stays as
    // it was.
    if (ads && ads->IsFooterAllowed()) SetFooterHeight(height);
}

void BannerHeightProvider::StartWaiting() {
    if (waiting_) return;
    // Set first: the wait may end inside its first step.
    waiting_ = true;
    waitRoutine_ = StartRoutine(WaitForNonZeroFooterHeight());
}

void BannerHeightProvider::StopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    StopRoutine(waitRoutine_);
}

void BannerHeightProvider::OnAdsReinitialized(bool footerAllowed) {
    if (footerAllowed) {
        StartWaiting();
        return;
    }
    // The wait ends before 0 is announced, so listeners find no wait still running.
    StopWaiting();
    SetFooterHeight(0);
}

void BannerHeightProvider::OnDestruction() {
    if (!subscribed_) return;
    if (IFooterBannerSource* ads = Ads())
        ads->OnAdsReinitialized().Unsubscribe({this, "BannerHeightProvider.OnAdsReinitialized", [](bool) {}});
}

}  // namespace UiToolkit
