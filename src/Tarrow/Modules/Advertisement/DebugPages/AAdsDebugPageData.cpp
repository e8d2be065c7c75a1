/*
 * Gives the ad debug tabs their shared building blocks: status, event, statistics and unit id
 * texts, and the banner buttons. Most texts are put together in one string that is shared by
 * reference, so each helper clears it first and returns a copy. That makes the helpers unsuitable
 * for nesting: one called while another is still appending would wipe the unfinished text. Missing
 * modules, units or wrappers are answered with a status text, an empty text or no action.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/AAdsDebugPageData.h"

#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPageCommons.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"
#include "Tarrow/Modules/Advertisement/Wrappers/ABannerAd.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"
#include "Tarrow/Utilities/RichText.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

// The page, the commons and the text builder are kept as references, so all three must outlive the
// tab.
AAdsDebugPageData::AAdsDebugPageData(AdsDebugPageCommons& commons, DebugMenu::DebugMenuPage& page,
                                     DebugMenu::DebugMenuSystem* menuSystem, std::string& stringBuilder)
    : Page(page), MenuSystem(menuSystem), StringBuilder(stringBuilder), Commons(commons) {}

std::optional<std::string> AAdsDebugPageData::MediationProblem() const {
    if (!Ads::Instance()) return DebugColorHelper::Gray("STATUS: Ads module not instantiated");
    if (!Commons.Mediation()) return DebugColorHelper::Gray("STATUS: Mediation not initialized");
    return std::nullopt;
}

void AAdsDebugPageData::AppendAdapterInfo(std::string& builder, std::string_view name,
                                          const std::optional<std::string>& info) {
    // Having no info survives the stripping as an empty optional, and that is what selects "N/A".
    const auto stripped = AdsDebugPageCommons::StripNamespace(info);
    DebugValueText::AppendValue(builder, name, stripped ? "Adapter: " + *stripped : std::string("N/A"));
}

DebugMenu::DebugMenuPage::Action AAdsDebugPageData::Bind(std::string name, std::function<void()> function) const {
    return DebugMenu::DebugMenuPage::Action(&Page, std::move(name), std::move(function));
}

std::string AAdsDebugPageData::EventsText(std::initializer_list<EventCounter> counters) const {
    const EventManager& events = EventManager::Instance();
    StringBuilder.clear();
    for (const auto& [name, counter] : counters) {
        // The blank line depends on the null counter, not on the name, and the check also keeps a
        // null member pointer from being applied to the hub.
        if (!counter) {
            StringBuilder += "\n";
            continue;
        }
        DebugValueText::AppendValue(StringBuilder, name, events.*counter);
    }
    return StringBuilder;
}

// The label only makes the row names, while the kind selects the numbers; the two have to be
// passed as a matching pair. Without a module the text is empty rather than a status line.
std::string AAdsDebugPageData::StatsText(QVAdType kind, std::string_view label) const {
    const Ads* ads = Ads::Instance();
    if (!ads) return {};
    const AdsStats& stats = ads->Stats();
    const std::string prefix(label);
    StringBuilder.clear();
    DebugValueText::AppendValue(StringBuilder, prefix + " Impressions", stats.GetTotalImpressionsOfAdType(kind));
    DebugValueText::AppendValue(StringBuilder, prefix + " Desired Impressions",
                                stats.GetTotalDesiredImpressionsOfAdType(kind));
    DebugValueText::AppendValue(StringBuilder, prefix + " Show Ratio", stats.GetSuccessShowRatioOfAdType(kind));
    return DebugColorHelper::Gray(StringBuilder);
}

// The unitId function is called only once a module exists, so it may rely on one. If it gives no
// id, the label is shown with nothing after it.
std::string AAdsDebugPageData::UnitIdText(std::string_view label,
                                          const std::function<std::optional<std::string>()>& unitId) const {
    if (!Ads::Instance()) return "Ads Instance is null";
    return RichText::Bold("ID of " + std::string(label)) + " " + unitId().value_or(std::string());
}

std::string AAdsDebugPageData::UnitInfoText(std::string_view unitName, std::string_view label, bool hasUnit,
                                            bool loaded, const std::function<std::optional<std::string>()>& info,
                                            std::optional<bool> visible) const {
    if (!hasUnit) return DebugColorHelper::Gray("STATUS: " + std::string(unitName) + " not initialized");
    const std::string prefix(label);
    StringBuilder.clear();
    DebugValueText::AppendValue(StringBuilder, prefix + " Loaded", loaded);
    // The info is a function so that it is asked for only when an ad is loaded. It runs while the
    // shared builder holds the row above, so it must not use that builder itself.
    if (loaded) AppendAdapterInfo(StringBuilder, prefix + " info", info());
    // Tests whether a value was given, not whether it is true: a hidden unit still gets its
    // Visible row, and a kind that passes nothing gets none.
    if (visible) DebugValueText::AppendValue(StringBuilder, prefix + " Visible", *visible);
    return DebugColorHelper::Gray(StringBuilder);
}

// Each closure keeps its own copy of the wrapper function and calls it at the press, so a wrapper
// that is created or replaced after the page was filled is still found.
void AAdsDebugPageData::AddBannerButtons(std::function<Wrappers::ABannerAd*()> wrapper, const BannerButtonNames& names,
                                         QVAdType kind) const {
    Page.AddButton(names.Hide, Bind("Hide", [wrapper] {
                       if (auto* ad = wrapper()) ad->Hide();
                   }),
                   true);
    Page.AddButton(names.ShowOnTop, Bind("ShowOnTop", [wrapper] {
                       if (auto* ad = wrapper()) ad->ShowOnTop();
                   }),
                   true);
    Page.AddButton(names.ShowOnBottom, Bind("ShowOnBottom", [wrapper] {
                       if (auto* ad = wrapper()) ad->ShowOnBottom();
                   }),
                   true);
    // Goes to the ban manager by kind and not through the wrapper, so it works even while there is
    // no wrapper.
    Page.AddButton(names.RemoveAllBans,
                   Bind("RemoveAllBans", [kind] { Common::AdVisibilityBanManager::RemoveAllBans(kind); }), false);
}

std::string AAdsDebugPageData::AdBansText(QVAdType kind) const { return Commons.GetAdBans(kind, StringBuilder); }

}  // namespace Tarrow::Modules::Advertisement::DebugPages
