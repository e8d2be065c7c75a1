/*
 * Answers how likely an interstitial is at a given moment, in two separate ways: by enum value
 * from the fixed fields, or by event name from the map. Neither lookup falls back on the other,
 * and both return the stored number without clamping it.
 */
#include "Tarrow/Modules/Advertisement/Config/AdsConfigRemote.h"

namespace Tarrow::Modules::Advertisement {

using Wrappers::InterstitialShowEvent;

float AdsConfigRemote::GetInterstitialProbability(InterstitialShowEvent showEvent) const {
    // There is no default label, so compilers that check switches over enums can point out a
    // moment added without a case; such a value would otherwise get the 0 below.
    switch (showEvent) {
        case InterstitialShowEvent::NewGame:
            return NewGameInterstitialProbability;
        case InterstitialShowEvent::EndGameBeforeResults:
            return EndGameBeforeResultsInterstitialProbability;
        case InterstitialShowEvent::EndGameAfterResults:
            return EndGameAfterResultsInterstitialProbability;
        case InterstitialShowEvent::EndRoundBeforeResults:
            return EndRoundBeforeResultsInterstitialProbability;
        case InterstitialShowEvent::EndRoundAfterResults:
            return EndRoundAfterResultsInterstitialProbability;
        case InterstitialShowEvent::CloseMenu:
            return CloseMenuInterstitialProbability;
        case InterstitialShowEvent::BackFromBackground:
            return BackFromBackgroundInterstitialProbability;
        case InterstitialShowEvent::BackToMainMenu:
            return BackToMainMenuInterstitialProbability;
    }
    return 0;
}

// The name must match a key exactly, including case. A stored 0 comes back as 0, which a caller
// can tell from no entry.
std::optional<float> AdsConfigRemote::GetInterstitialProbability(const std::string& event) const {
    if (!InterstitialProbabilities) return std::nullopt;
    const auto found = InterstitialProbabilities->find(event);
    if (found == InterstitialProbabilities->end()) return std::nullopt;
    return found->second;
}

}  // namespace Tarrow::Modules::Advertisement
