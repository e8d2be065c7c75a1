/*
 * Reads one counter from the event library and tests it against the rule's bounds. Check fetches
 * through Value, which turns each metric into a float, and then picks the comparison by which
 * bounds are above 0.
 */
#include "Tarrow/Modules/CustomEventLib/Rule.h"

#include "Tarrow/Modules/CustomEventLib/ICustomEventLib.h"

namespace Tarrow::CustomEvents {

float Rule::Value(ICustomEventLib& eventLib) const {
    switch (Metric) {
    case Metric::LaunchDays: return static_cast<float>(eventLib.TotalDailySessions());
    case Metric::MinutesPlayed: return static_cast<float>(eventLib.TotalMinutesPlayed());
    case Metric::Launches: return static_cast<float>(eventLib.NumSessionsPlayedSinceInstallation());
    case Metric::EndGameScreen: return static_cast<float>(eventLib.TotalEndGame());
    case Metric::InterstitialRatio: return eventLib.InterstitialRatio();
    case Metric::AllAdsRatio: return eventLib.AllAdsRatio();
    case Metric::DaysAfterInstall: return static_cast<float>(eventLib.NumDaysSinceInstallation());
    // The scaling runs in double before narrowing to float: 2,500,000 becomes 2.5.
    case Metric::AdRevenue:
        return static_cast<float>(static_cast<double>(eventLib.CumulativeLtv()) * FromMicros);
    }
    return -1;
}

bool Rule::Check(ICustomEventLib& eventLib) const {
    const float value = Value(eventLib);
    // With bounds 3 and 7, the values 3 and 6.5 pass and 7 fails.
    if (MaxValue > 0 && MinValue > 0) return MinValue <= value && value < MaxValue;
    if (MaxValue > 0) return value < MaxValue;
    return value >= MinValue;
}

}  // namespace Tarrow::CustomEvents
