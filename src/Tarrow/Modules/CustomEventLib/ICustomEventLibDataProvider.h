#pragma once
// The ad figures the custom-events module reads but does not keep itself.

#include <cstdint>

namespace Tarrow::Modules::CustomEventLib {

class ICustomEventLibDataProvider {
public:
    virtual ~ICustomEventLibDataProvider() = default;
    virtual float InterstitialRatio() = 0;
    virtual float AllAdsRatio() = 0;
    // Ad revenue in micros.
    virtual std::int64_t CumulativeLtv() = 0;
};

}  // namespace Tarrow::Modules::CustomEventLib
