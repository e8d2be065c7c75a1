/*
 * Narrows and orders the local games by a remote map of id to shown, then hands the result to the
 * base class, which moves installed games to the end. The constructor reads the map and answers a
 * bad value with a warning and an empty map, which PrepareGameEntries takes as the sign to keep
 * the local order. ParseConfigData and ToJson are the two directions of one format, and the debug
 * page uses ToJson to print a value.
 */
#include "Tarrow/Modules/CrossPromotion/SortingProviders/RemoteConfigSortingProvider.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoException.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow::Modules::CrossPromotion::SortingProviders {

// One wrong value rejects the whole map: {"a": true, "b": 1} throws at b, and the pair already
// read for a is lost with it.
RemoteConfigSortingProvider::ConfigData RemoteConfigSortingProvider::ParseConfigData(std::string_view json) {
    const auto parsed = JsonSerializer::Parse(json);
    ConfigData data;
    // A JSON null counts as an empty map and not as an error.
    if (parsed.is_null()) return data;
    if (!parsed.is_object()) throw std::invalid_argument("expected an object of app ids");
    for (const auto& [id, shown] : parsed.items()) {
        if (!shown.is_boolean()) throw std::invalid_argument("the value of \"" + id + "\" is not a boolean");
        data.emplace_back(id, shown.get<bool>());
    }
    return data;
}

std::string RemoteConfigSortingProvider::ToJson(const ConfigData& data) {
    // Made an object at once, so that empty data prints as {} and not as null.
    JsonSerializer::Json json = JsonSerializer::Json::object();
    for (const auto& [id, shown] : data) json[id] = shown;
    return JsonSerializer::Print(json, false);
}

RemoteConfigSortingProvider::RemoteConfigSortingProvider(
    const RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem) {
    try {
        const auto text = remoteConfigSystem ? remoteConfigSystem->GetValueString(RemoteConfigKey) : std::nullopt;
        if (text && !text->empty()) config_ = ParseConfigData(*text);
    } catch (...) {
        config_.clear();
        // Built for its text and not thrown, so the provider is still made. TypeName is virtual,
        // but within this constructor it resolves to this class.
        const CrossPromoException error("Error initializing " + TypeName(), std::current_exception());
        Debug::LogWarning(error.FullText());
    }
}

CrossPromoAssetDatabase::GameEntries RemoteConfigSortingProvider::Sort(
    const CrossPromoAssetDatabase::GameEntries* entries) {
    const auto prepared = PrepareGameEntries(entries);
    // The base class must be named here: a plain Sort would call this method again without end.
    return InstalledAppsSortingProvider::Sort(&prepared);
}

CrossPromoAssetDatabase::GameEntries RemoteConfigSortingProvider::PrepareGameEntries(
    const CrossPromoAssetDatabase::GameEntries* entries) const {
    CrossPromoAssetDatabase::GameEntries local;
    // Null entries and empty ids go out first, which lets the searches below use each entry
    // without a check.
    if (entries)
        for (const auto& entry : *entries) {
            if (!entry)
                Debug::LogWarning("Null game entry was found in local database");
            else if (entry->Id.empty())
                Debug::LogWarning("Null game entry Id was found in local database");
            else
                local.push_back(entry);
        }
    // Only an empty map falls back to the local order. A map that hides all its games is not empty
    // and gives an empty result.
    if (config_.empty()) {
        Debug::LogWarning("Remote config sorting providers aren't set, use local values");
        return local;
    }
    std::vector<std::string> remoteIds;
    for (const auto& [id, shown] : config_) {
        if (!shown) continue;
        if (id.empty()) {
            Debug::LogWarning("Null game entry was found in remote config");
            continue;
        }
        remoteIds.push_back(id);
    }
    CrossPromoAssetDatabase::GameEntries sorted;
    for (const auto& id : remoteIds) {
        // The remote order leads: local A, B, C with the map C true, A true, B false gives C, A.
        const auto found = std::find_if(local.begin(), local.end(), [&](const auto& entry) { return entry->Id == id; });
        if (found == local.end())
            Debug::LogWarningFormat("App id {0} from remote config was not found in local database entries", id);
        else
            sorted.push_back(*found);
    }
    // This pass only logs. A local game that the remote map does not name has already been left
    // out of the result.
    for (const auto& entry : local)
        if (std::find(remoteIds.begin(), remoteIds.end(), entry->Id) == remoteIds.end())
            Debug::LogWarningFormat("App id {0} from local database was not found in remote config entries", entry->Id);
    return sorted;
}

}  // namespace Tarrow::Modules::CrossPromotion::SortingProviders
