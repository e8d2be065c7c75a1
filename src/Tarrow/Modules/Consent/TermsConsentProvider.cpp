/*
 * Loads the stored terms answer, or takes over the older entry when there is none yet.
 */
#include "Tarrow/Modules/Consent/TermsConsentProvider.h"

#include "Tarrow/Modules/Consent/V2TermsMigrator.h"

namespace Tarrow::Modules::Consent {

void TermsConsentProvider::Initialize(bool& isFirstLaunch) {
    const bool firstLaunch = !IsDataInitialized();
    bool accepted = false;
    if (!firstLaunch || !V2TermsMigrator::MigrateData(accepted)) {
        AConsentProvider::Initialize(isFirstLaunch);
        isFirstLaunch = firstLaunch;
        return;
    }
    SetConsentGiven(accepted);
    // MigrateData has already deleted the older entry, so without this Save the acceptance would
    // be lost.
    Save();
    LogMigrated(accepted);
    // Still a first launch, as the current key had no entry when Initialize began.
    isFirstLaunch = true;
}

}  // namespace Tarrow::Modules::Consent
