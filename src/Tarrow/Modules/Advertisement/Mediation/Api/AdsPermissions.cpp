/*
 * Turns the permission flags into labelled lines of rich text.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdsPermissions.h"

#include "Tarrow/Utilities/DebugValueText.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api {

namespace {

// The bold tags enclose the coloring, so both apply.
std::string Flag(bool value) {
    return "<b>" + DebugValueText::ToColoredString(value) + "</b>";
}

}  // namespace

// The footer comes first here, unlike in the constructor's parameters.
std::string AdsPermissions::ToString() const {
    return "Footer Allowed: " + Flag(IsFooterAllowed) + "\nMrec Allowed: " + Flag(IsMrecAllowed) +
           "\nInterstitial Allowed: " + Flag(IsInterstitialAllowed) +
           "\nRewarded Allowed: " + Flag(IsRewardedAllowed);
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api
