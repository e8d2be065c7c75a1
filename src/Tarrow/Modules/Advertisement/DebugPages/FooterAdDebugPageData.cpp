/*
 * Builds the footer tab and the short summary for it. The button and unit id lambdas look the
 * footer up through the module when they run, so a footer that is missing or replaced is coped
 * with without rebuilding the tab. The buttons act on the footer wrapper, while the summary reads
 * the mediation's banner unit instead.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/FooterAdDebugPageData.h"

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPageCommons.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

void FooterAdDebugPageData::PopulatePage() {
    Page.AddButton("Show Footer", Bind("Show", [] {
                       if (auto* footer = Ads::Footer()) footer->Show();
                   }),
                   true);
    AddBannerButtons([]() -> Wrappers::ABannerAd* { return Ads::Footer(); },
                     {"Hide footer", "Show Footer Top Centered", "Show Footer Bottom Centered",
                      "Remove all Footer visibility bans"},
                     QVAdType::Banner);
    Page.AddLongText("Events", [this] {
        return EventsText({{"", nullptr},
                           {"impressionBanner", &EventManager::ImpressionBanner},
                           {"clickBanner", &EventManager::ClickBanner},
                           {"", nullptr},
                           {"showFullScreenBanner", &EventManager::ShowFullScreenBanner},
                           {"closeFullScreenBanner", &EventManager::CloseFullScreenBanner}});
    });
    Page.AddLongText("Current Ad Unit Ids", [this] { return UnitIdsText(); });
    Page.AddLongText("Ad Bans", [this] { return AdBansText(QVAdType::Banner); });
}

std::string FooterAdDebugPageData::UnitIdsText() const {
    // With no footer the lambda gives an empty optional, so the id must be treated as possibly
    // missing.
    return UnitIdText("Footer", [] {
        const auto* footer = Ads::Footer();
        return footer ? footer->AdUnitId() : std::nullopt;
    });
}

std::string FooterAdDebugPageData::CommonlyNeededInfo() {
    // This has to come first: past it, the mediation and the module are dereferenced without a
    // null check.
    if (auto problem = MediationProblem()) return *problem;
    const auto* unit = Commons.Mediation()->FooterBanner();
    // The unit may be null, in which case it counts as not loaded. The lambda has no such guard
    // and may run only for a unit that exists.
    return UnitInfoText("Footer Ad", "Footer", unit, unit && unit->IsLoaded(),
                        [unit] { return std::optional<std::string>(unit->LatestAdResponseInfo()); },
                        Ads::Instance()->IsFooterVisible());
}

}  // namespace Tarrow::Modules::Advertisement::DebugPages
