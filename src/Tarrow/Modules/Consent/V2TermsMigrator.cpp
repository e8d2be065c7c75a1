#include "Tarrow/Modules/Consent/V2TermsMigrator.h"

#include "Tarrow/Adapters/IKeyedStore.h"

namespace Tarrow::Modules::Consent {

bool V2TermsMigrator::MigrateData(bool& accepted) {
    accepted = false;
    auto& store = IKeyedStore::Current();
    if (!store.HasData(OldKey)) return false;
    accepted = true;
    store.RemoveData(OldKey);
    return true;
}

}  // namespace Tarrow::Modules::Consent
