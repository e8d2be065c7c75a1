/*
 * Keeps the list of silenced groups up to date and answers whether a group is on it. The
 * config-ready listener and UpdateOnConfig both go through Read, which replaces the shared record
 * that IsGroupIgnored searches.
 */
#include "AnalyticsRemoteConfig.h"

#include <algorithm>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"

namespace Tarrow::AnalyticsSystem {

namespace {

void Read(const Modules::RemoteConfigSystem::IRemoteConfigSystem& system, std::optional<RemoteConfig::Data>& data) {
    try {
        auto read = system.GetValue<RemoteConfig::Data>(RemoteConfig::Key);
        // A config without the key clears the list, so groups silenced earlier are sent again.
        data = read ? std::move(*read) : RemoteConfig::Data{};
    } catch (const std::exception& e) {
        Debug::LogError("Can't update analytics remote config. " + ExceptionText::Full(e));
        // After a failed read the previous list stays in force; an empty one is put in only if
        // there was none.
        if (!data) data = RemoteConfig::Data{};
    }
}

}  // namespace

RemoteConfig::RemoteConfig(Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfig, bool readNow)
    : remoteConfig_(remoteConfig) {
    if (!remoteConfig_) return;
    // Never unsubscribed: the listener outlives this reader and stops reading once it is gone.
    remoteConfig_->OnConfigReady().Subscribe(Delegate<void()>(
        [system = remoteConfig_, data = std::weak_ptr(data_)] {
            // The lock keeps the record alive until Read returns.
            if (auto alive = data.lock()) Read(*system, *alive);
        },
        "AnalyticsSystem.RemoteConfig.UpdateOnConfig"));
    if (readNow) UpdateOnConfig();
}

void RemoteConfig::UpdateOnConfig() {
    if (remoteConfig_) Read(*remoteConfig_, *data_);
}

bool RemoteConfig::IsGroupIgnored(std::string_view group) const {
    if (!*data_) return false;
    const auto& groups = (*data_)->IgnoreGroups;
    // The comparison is exact, including upper and lower case.
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace Tarrow::AnalyticsSystem
