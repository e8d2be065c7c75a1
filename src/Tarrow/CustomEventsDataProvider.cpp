#include "Tarrow/CustomEventsDataProvider.h"

namespace Tarrow {

// No ads module exists in this build: every figure is the none-yet answer.

float CustomEventsDataProvider::InterstitialRatio() {
    return 0;
}

float CustomEventsDataProvider::AllAdsRatio() {
    return 0;
}

std::int64_t CustomEventsDataProvider::CumulativeLtv() {
    return 0;
}

}  // namespace Tarrow
