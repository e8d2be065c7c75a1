/*
 * Hands over this older record's answer in given and returns whether one was found.
 */
#include "Tarrow/Modules/Consent/V2DefaultConsentMigrator.h"

#include "Tarrow/Modules/Consent/ConsentData.h"

namespace Tarrow::Modules::Consent {

bool V2DefaultConsentMigrator::MigrateData(bool& given) {
    return ConsentData::TakeFromStore(OldKey, given);
}

}  // namespace Tarrow::Modules::Consent
