/*
 * Forwards figures from the ads module's statistics. Each call asks for the ads instance again and
 * keeps no pointer between calls, so the provider can be used before that module exists.
 */
#include "Tarrow/CustomEventsDataProvider.h"

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"

namespace Tarrow {

namespace {

using Modules::Advertisement::Ads;

}  // namespace

float CustomEventsDataProvider::InterstitialRatio() {
    const Ads* ads = Ads::Instance();
    return ads ? ads->Stats().GetSuccessShowRatioOfAdType(QVAdType::Interstitial) : 0.0f;
}

float CustomEventsDataProvider::AllAdsRatio() {
    const Ads* ads = Ads::Instance();
    return ads ? ads->Stats().GetSuccessShowRatioOfAllAds() : 0.0f;
}

std::int64_t CustomEventsDataProvider::CumulativeLtv() {
    const Ads* ads = Ads::Instance();
    return ads ? ads->Stats().CumulativeLtv() : 0;
}

}  // namespace Tarrow
