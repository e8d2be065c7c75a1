#pragma once
// Which ad kinds may show. The constructor takes the medium rectangle first.

#include <string>

namespace Tarrow::Modules::Advertisement::Mediation::Api {

struct AdsPermissions {
    bool IsFooterAllowed = false;
    bool IsMrecAllowed = false;
    bool IsInterstitialAllowed = false;
    bool IsRewardedAllowed = false;

    AdsPermissions() = default;
    AdsPermissions(bool isMrecAllowed, bool isFooterAllowed, bool isInterstitialAllowed,
                   bool isRewardedAllowed)
        : IsFooterAllowed(isFooterAllowed),
          IsMrecAllowed(isMrecAllowed),
          IsInterstitialAllowed(isInterstitialAllowed),
          IsRewardedAllowed(isRewardedAllowed) {}

    bool operator==(const AdsPermissions&) const = default;

    // The four flags, one a line, for the debug pages.
    std::string ToString() const;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api
