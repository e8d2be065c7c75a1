/*
 * Finds the current mediation, keeps the address of the ban registry's map, and turns ad kinds and
 * their bans into text for the tabs.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPageCommons.h"

#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Utilities/EnumNames.h"
#include "Tarrow/Utilities/RichText.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

Mediation::Api::IAdsMediation* AdsDebugPageCommons::Mediation() const {
    const Ads* ads = Ads::Instance();
    return ads ? ads->Mediation() : nullptr;
}

const AdsDebugPageCommons::BanMapType* AdsDebugPageCommons::BanMap() {
    // What is cached is the address of the registry's map, not its contents, so bans added later
    // show up without another lookup.
    if (!_banMap) _banMap = &Common::AdVisibilityBanManager::BanMap();
    return _banMap;
}

void AdsDebugPageCommons::OpenAdInspector() const {
    if (auto* mediation = Mediation()) mediation->OpenAdInspector();
}

std::optional<std::string> AdsDebugPageCommons::StripNamespace(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto dot = text->rfind('.');
    // "A.B.Adapter" gives "Adapter", "Adapter" stays whole, and a text that ends in a dot gives an
    // empty string.
    return dot == std::string::npos ? *text : text->substr(dot + 1);
}

std::string AdsDebugPageCommons::GetAdBans(QVAdType kind, std::string& builder) {
    const BanMapType* banMap = BanMap();
    if (!banMap) return {};
    // The builder belongs to the caller and may still hold another text, so its contents are
    // dropped before this one is written.
    builder.clear();
    builder += RichText::Bold(std::string(EnumNames::ToString(kind)) + " bans:") + "\n";
    const auto found = banMap->find(kind);
    if (found == banMap->end() || found->second.empty()) {
        builder += "No bans added\n";
    } else {
        for (const auto* ban : found->second) builder += ban->ToString() + "\n";
    }
    return builder;
}

}  // namespace Tarrow::Modules::Advertisement::DebugPages
