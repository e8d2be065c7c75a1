#pragma once
// The placement of a promoted item, which picks the campaign of its impressions and clicks.

#include "Tarrow/Modules/Analytics/AnalyticsNames.h"

namespace Tarrow::Modules::Analytics::Interfaces {

class ICrossPromoMediaResolver {
public:
    virtual ~ICrossPromoMediaResolver() = default;
    virtual AnalyticsSystem::CrossPromoMediaTypes CrossPromoMedia() const = 0;
};

}  // namespace Tarrow::Modules::Analytics::Interfaces
