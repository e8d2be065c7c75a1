/*
 * Merges the older targeted-ads entries into one answer; false means that none was found, not that
 * the user refused.
 */
#include "Tarrow/Modules/Consent/V2TargetedAdsMigrator.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/Consent/V2CcpaMigrator.h"
#include "Tarrow/Modules/Consent/V2DefaultConsentMigrator.h"

namespace Tarrow::Modules::Consent {

bool V2TargetedAdsMigrator::MigrateData(bool& wereAdsTargeted) {
    wereAdsTargeted = false;
    bool ccpa = false;
    bool defaultConsent = false;
    // Both migrators run before either result is tested, so both records are taken even when the
    // first is found.
    const bool foundCcpa = V2CcpaMigrator::MigrateData(ccpa);
    const bool foundDefault = V2DefaultConsentMigrator::MigrateData(defaultConsent);
    if (!foundCcpa && !foundDefault) {
        if (!DataCache::HasData(OldKey)) return false;
        wereAdsTargeted = true;
        DataCache::RemoveData(OldKey);
        return true;
    }
    // One given answer is enough: ccpa false with defaultConsent true gives true, while two
    // refusals give false.
    wereAdsTargeted = ccpa || defaultConsent;  // a "gdpr" beside the records stays
    return true;
}

}  // namespace Tarrow::Modules::Consent
