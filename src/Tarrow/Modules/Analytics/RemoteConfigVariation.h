#pragma once
// Reports the remote configuration's A/B variant: the Firebase user property "rcid" on every read, and
// the events "rcid_<variant>" (AppsFlyer and the bus) once per change of variant, remembered across runs.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}

namespace Tarrow {

namespace AnalyticsSystem {
class Manager;
}

class RemoteConfigVariation : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.RemoteConfigVariation")
public:
    static constexpr std::string_view VariationKey = "variation_id";
    static constexpr std::string_view DefaultVariant = "0";
    static constexpr std::string_view StoredVariantKey = "remote_config_variant";
    static constexpr std::string_view Prefix = "rcid";
    static constexpr const char* Group = "auto_tracker";

    void Initialize(Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfig, AnalyticsSystem::Manager* manager);
    static std::string BuildEvent(std::string_view variant) { return std::string(Prefix) + "_" + std::string(variant); }

private:
    void UpdateVariation();

    AnalyticsSystem::Manager* _manager = nullptr;
    Modules::RemoteConfigSystem::IRemoteConfigSystem* _remoteConfig = nullptr;
    std::optional<std::string> _lastVariant;
};

}  // namespace Tarrow
