/*
 * Hands over the older record's answer in given and returns whether one was found.
 */
#include "Tarrow/Modules/Consent/V2CcpaMigrator.h"

#include "Tarrow/Modules/Consent/ConsentData.h"

namespace Tarrow::Modules::Consent {

bool V2CcpaMigrator::MigrateData(bool& given) {
    return ConsentData::TakeFromStore(OldKey, given);
}

}  // namespace Tarrow::Modules::Consent
