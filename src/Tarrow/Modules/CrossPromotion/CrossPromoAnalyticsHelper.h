/*
 * Stateless static entry points through which promotion components report events without calling
 * the analytics facade themselves. A component implements the resolver or the definer interface
 * and passes itself, as the featured icon handler does.
 */
#pragma once
// Impressions, clicks and store showings of promoted games, forwarded to the analytics facade.

#include <string>

#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoLocationDefiner.h"
#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoMediaResolver.h"

namespace Tarrow::Modules::CrossPromotion {

class CrossPromoAnalyticsHelper {
public:
    using MediaResolver = Analytics::Interfaces::ICrossPromoMediaResolver;
    using LocationDefiner = Analytics::Interfaces::ICrossPromoLocationDefiner;

    // The resolver is read during the call and not kept, so it need not outlive it.
    static void DispatchResourceImpression(const MediaResolver& resolver, const std::string& appId,
                                           const std::string& trackId);
    static void DispatchResourceClick(const MediaResolver& resolver, const std::string& appId,
                                      const std::string& trackId, bool openStore);
    static void DispatchStoreShow(const LocationDefiner& location);
    static void DispatchStoreShowNoAction(const LocationDefiner& location);
};

}  // namespace Tarrow::Modules::CrossPromotion
