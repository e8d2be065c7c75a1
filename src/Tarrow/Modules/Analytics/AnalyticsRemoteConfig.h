#pragma once
// The remote-configured list of silenced event groups ("analytics_config", an object with an
// "IgnoreGroups" array), read on every config-ready event. No group is ignored before a first read.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}

namespace Tarrow::AnalyticsSystem {

class RemoteConfig {
public:
    static constexpr std::string_view Key = "analytics_config";

    struct Data {
        std::vector<std::string> IgnoreGroups;
    };

    // Subscribes to config-ready for the rest of the process. With `readNow` the value is read at once,
    // for a fetch that finished before this reader existed.
    explicit RemoteConfig(Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfig,
                          bool readNow = false);
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    bool IsGroupIgnored(std::string_view group) const;
    const std::optional<Data>& LastData() const { return *data_; }
    Modules::RemoteConfigSystem::IRemoteConfigSystem* System() const { return remoteConfig_; }

    void UpdateOnConfig();

private:
    // The remote-configuration module: lives as long as the process.
    Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfig_ = nullptr;
    // Shared with the config-ready listener, which outlives this reader.
    std::shared_ptr<std::optional<Data>> data_ = std::make_shared<std::optional<Data>>();
};

}  // namespace Tarrow::AnalyticsSystem

namespace Tarrow {

template <>
struct JsonContract<AnalyticsSystem::RemoteConfig::Data> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("IgnoreGroups", &AnalyticsSystem::RemoteConfig::Data::IgnoreGroups));
    }
};

}  // namespace Tarrow
