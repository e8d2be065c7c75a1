#include "Tarrow/Modules/Consent/ConsentData.h"

#include <nlohmann/json.hpp>

#include "Tarrow/Adapters/IKeyedStore.h"

namespace Tarrow::Modules::Consent {

bool ConsentData::TakeFromStore(std::string_view key, bool& given) {
    given = false;
    auto& store = IKeyedStore::Current();
    if (!store.HasData(key)) return false;
    ConsentData record;
    try {
        if (auto text = store.LoadString(key)) {
            auto json = nlohmann::json::parse(*text);
            if (!json.is_null()) record.ConsentGiven = json.value("ConsentGiven", false);
        }
    } catch (const std::exception&) {
        return false;  // unreadable: skipped, kept
    }
    given = record.ConsentGiven;
    store.RemoveData(key);
    return true;
}

}  // namespace Tarrow::Modules::Consent
