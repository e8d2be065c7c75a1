/*
 * Builds the interstitial tab and its summary. The show button goes through the interstitial
 * wrapper, while the summary reads the unit straight from the mediation. Both are fetched at the
 * time of use and not kept, so the tab holds no pointer that could go stale.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/InterstitialAdDebugPageData.h"

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPageCommons.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

void InterstitialAdDebugPageData::PopulatePage() {
    Page.AddButton("Show Interstitial", Bind("Show", [] {
                       // A press does nothing while there is no interstitial wrapper.
                       if (auto* interstitial = Ads::Interstitial()) interstitial->Show(ShowProbability, {});
                   }),
                   false);
    Page.AddLongText("Stats", [this] { return StatsText(QVAdType::Interstitial, "Interstitial"); });
    Page.AddLongText("Events", [this] {
        return EventsText({{"desiredImpressionInterstitial", &EventManager::DesiredImpressionInterstitial},
                           {"impressionInterstitial", &EventManager::ImpressionInterstitial},
                           {"clickInterstitial", &EventManager::ClickInterstitial}});
    });
    Page.AddLongText("Current Ad Unit Ids", [this] {
        return UnitIdText("Interstitial", [] {
            const auto* interstitial = Ads::Interstitial();
            return interstitial ? interstitial->AdUnitId() : std::nullopt;
        });
    });
    Page.AddLongText("Ad Bans", [this] { return AdBansText(QVAdType::Interstitial); });
}

std::string InterstitialAdDebugPageData::CommonlyNeededInfo() {
    // Must stay ahead of the next line, which uses the mediation without a null check.
    if (auto problem = MediationProblem()) return *problem;
    const auto* unit = Commons.Mediation()->Interstitial();
    // A null unit counts as not loaded. The lambda dereferences the unit unguarded, so it may run
    // only when there is one.
    return UnitInfoText("Interstitial Ad", "Interstitial", unit, unit && unit->IsLoaded(),
                        [unit] { return std::optional<std::string>(unit->LatestAdResponseInfo()); });
}

}  // namespace Tarrow::Modules::Advertisement::DebugPages
