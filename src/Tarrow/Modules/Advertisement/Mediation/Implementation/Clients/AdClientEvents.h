#pragma once
// The subscriber lists of one ad client. The relays on the library's callback thread hold them too, so
// they are shared: a relay that runs while its client goes away still finds them.

#include <cstdint>
#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

struct AdClientEvents {
    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;
    Event<std::string> OnAdFailedToShow;
    Event<std::int64_t, std::string> OnPaidEvent;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<> OnUserEarnedReward;
    Event<> OnAdClicked;
    Event<> OnAdImpressionRecorded;

    void ClearAll() {
        OnAdLoaded.Clear();
        OnAdFailedToLoad.Clear();
        OnAdFailedToShow.Clear();
        OnPaidEvent.Clear();
        OnAdOpening.Clear();
        OnAdClosed.Clear();
        OnUserEarnedReward.Clear();
        OnAdClicked.Clear();
        OnAdImpressionRecorded.Clear();
    }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
