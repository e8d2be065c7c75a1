#pragma once
// The older targeted-ads entries: "gdpr" (present means allowed) and the "ccpa" and
// "DefaultConsentProvider" records, which win over "gdpr" when present.

#include <string_view>

namespace Tarrow::Modules::Consent {

class V2TargetedAdsMigrator {
public:
    static constexpr std::string_view OldKey = "gdpr";
    static bool MigrateData(bool& wereAdsTargeted);
};

}  // namespace Tarrow::Modules::Consent
