/*
 * Turns promotion events into calls on the analytics facade and keeps no state between them. The
 * caller passes an object that knows its own placement, and each method asks it for the media or
 * the location name at the moment of dispatch, so the report carries the placement as it is then.
 */
#include "Tarrow/Modules/CrossPromotion/CrossPromoAnalyticsHelper.h"

#include "Tarrow/Modules/Analytics/Analytics.h"

namespace Tarrow::Modules::CrossPromotion {

void CrossPromoAnalyticsHelper::DispatchResourceImpression(const MediaResolver& resolver, const std::string& appId,
                                                           const std::string& trackId) {
    Tarrow::Analytics::CrossPromotionResourceImpression(appId, trackId, resolver.CrossPromoMedia());
}

void CrossPromoAnalyticsHelper::DispatchResourceClick(const MediaResolver& resolver, const std::string& appId,
                                                      const std::string& trackId, bool openStore) {
    // openStore is only reported: nothing here opens a store.
    Tarrow::Analytics::CrossPromotionResourceClick(appId, trackId, resolver.CrossPromoMedia(), openStore);
}

void CrossPromoAnalyticsHelper::DispatchStoreShow(const LocationDefiner& location) {
    Tarrow::Analytics::CrossPromotionStoreShow(location.LocationName());
}

void CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(const LocationDefiner& location) {
    Tarrow::Analytics::CrossPromotionStoreShowNoAction(location.LocationName());
}

}  // namespace Tarrow::Modules::CrossPromotion
