#include "Tarrow/Modules/Consent/V2TargetedAdsMigrator.h"

#include "Tarrow/Adapters/IKeyedStore.h"
#include "Tarrow/Modules/Consent/V2CcpaMigrator.h"
#include "Tarrow/Modules/Consent/V2DefaultConsentMigrator.h"

namespace Tarrow::Modules::Consent {

bool V2TargetedAdsMigrator::MigrateData(bool& wereAdsTargeted) {
    wereAdsTargeted = false;
    bool ccpa = false;
    bool defaultConsent = false;
    const bool foundCcpa = V2CcpaMigrator::MigrateData(ccpa);
    const bool foundDefault = V2DefaultConsentMigrator::MigrateData(defaultConsent);
    auto& store = IKeyedStore::Current();
    if (!foundCcpa && !foundDefault) {
        if (!store.HasData(OldKey)) return false;
        wereAdsTargeted = true;
        store.RemoveData(OldKey);
        return true;
    }
    wereAdsTargeted = ccpa || defaultConsent;  // a "gdpr" beside the records stays
    return true;
}

}  // namespace Tarrow::Modules::Consent
