/*
 * Stores strings in the preference store as Base64 text and gives access to the keyed store
 * registered in the ServiceLocator.
 */
#include "Tarrow/Adapters/PreferenceKeyedStore.h"

#include <stdexcept>

#include "Tarrow/Framework/ServiceLocator.h"
#include "platform/Base64.h"

namespace Tarrow {

IKeyedStore& IKeyedStore::Current() {
    const auto& store = ServiceLocator<IKeyedStore>::Instance();
    if (!store) throw std::logic_error("No keyed store installed");
    return *store;
}

std::optional<std::string> PreferenceKeyedStore::LoadString(std::string_view id) const {
    std::string stored = prefs_->GetString(id);
    // Base64 of an empty string is itself empty, so a saved "" loads as nullopt.
    if (stored.empty()) return std::nullopt;
    std::string text = Platform::Base64::DecodeToString(stored);
    if (text.empty()) return std::nullopt;
    return text;
}

void PreferenceKeyedStore::SaveString(std::string_view id, std::string_view value) {
    prefs_->SetString(id, Platform::Base64::Encode(value));
}

}  // namespace Tarrow
