#pragma once
// The custom-events module's view of the ads statistics: the shown-to-wanted ratio of interstitials and
// of all ads, and the cumulative ad revenue, each read from the existing ads module (never creating it)
// and 0 while there is none.

#include <cstdint>

#include "Tarrow/Modules/CustomEventLib/ICustomEventLibDataProvider.h"

namespace Tarrow {

class CustomEventsDataProvider : public Modules::CustomEventLib::ICustomEventLibDataProvider {
public:
    float InterstitialRatio() override;
    float AllAdsRatio() override;
    std::int64_t CumulativeLtv() override;
};

}  // namespace Tarrow
