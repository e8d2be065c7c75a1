#include "Tarrow/Modules/Consent/ATargetedAdsConsentProvider.h"

#include "Tarrow/Modules/Consent/V2TargetedAdsMigrator.h"

namespace Tarrow::Modules::Consent {

void ATargetedAdsConsentProvider::Initialize(bool& isFirstLaunch) {
    const bool firstLaunch = !IsDataInitialized();
    bool migratedValue = false;
    if (!firstLaunch || !V2TargetedAdsMigrator::MigrateData(migratedValue)) {
        AConsentProvider::Initialize(isFirstLaunch);
        isFirstLaunch = firstLaunch;
        OnAfterInitialization(isFirstLaunch);
        return;
    }
    // A migrated answer is the user's: the automatic consent does not overrule a migrated refusal.
    SetConsentGiven(migratedValue);
    isFirstLaunch = true;
    Save();
    LogMigrated(migratedValue);
}

}  // namespace Tarrow::Modules::Consent
