#pragma once
// ADAPTER, until the ad module lands: the interstitial wrapper, reached through
// ServiceLocator<IInterstitialAd> (empty: no wrapper, callers go on without the ad).

#include <functional>

#include "Tarrow/Adapters/InterstitialShowEvent.h"

namespace Tarrow {

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    // Shows an interstitial at the moment when its rules allow and one is loaded. The close action runs
    // exactly once on the main thread: when the ad closes, or at once when none is shown.
    virtual void Show(InterstitialShowEvent moment, std::function<void()> onClosed) = 0;
};

}  // namespace Tarrow
