/*
 * Answers footer questions from the current ad module and relays its reinitialisation event
 * through an event of its own. Callers can thus subscribe before the module exists; the relay is
 * attached by the first HasFooter or OnAdsReinitialized call that finds it.
 */
#include "game/Adapters/AdsFooterBannerSource.h"

#include "Tarrow/Modules/Advertisement/Ads.h"

namespace Hearts {

namespace {

using Tarrow::Modules::Advertisement::Ads;

// Subscribing and unsubscribing must use the same key.
constexpr const char* kForward = "AdsFooterBannerSource.Forward";

}  // namespace

AdsFooterBannerSource::~AdsFooterBannerSource() {
    if (Ads* ads = followed_.Get()) ads->OnAdsReinitialized.Unsubscribe({this, kForward, [](Ads::AdsPermissions) {}});
}

void AdsFooterBannerSource::Follow() const {
    Ads* ads = Ads::Instance();
    // Returning for a module already followed keeps repeated calls from subscribing twice.
    if (!ads || ads == followed_.Get()) return;
    followed_ = ads;
    ads->OnAdsReinitialized.Subscribe({this, kForward, [this](Ads::AdsPermissions permissions) {
                                           onAdsReinitialized_.Raise(permissions.IsFooterAllowed);
                                       }});
}

bool AdsFooterBannerSource::HasFooter() const {
    Follow();
    return Ads::Footer() != nullptr;
}

bool AdsFooterBannerSource::IsFooterAllowed() const {
    const Ads* ads = Ads::Instance();
    // No module counts as not allowed.
    return ads && ads->CurrentAdsPermissions().IsFooterAllowed;
}

float AdsFooterBannerSource::FooterHeightInPixels() const {
    Ads* ads = Ads::Instance();
    return ads ? ads->FooterHeightInPixels() : 0.0f;
}

Tarrow::Event<bool>& AdsFooterBannerSource::OnAdsReinitialized() {
    Follow();
    return onAdsReinitialized_;
}

}  // namespace Hearts
