#pragma once
// The order and choice of games from the remote value "cp_sorting_provider", a JSON object of app id to
// true (shown) or false (hidden) in display order, then installed games last as the base class orders.
// Without a usable value the database order applies. Read once, when the provider is made.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarrow/Modules/CrossPromotion/SortingProviders/InstalledAppsSortingProvider.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}  // namespace Tarrow::Modules::RemoteConfigSystem

namespace Tarrow::Modules::CrossPromotion::SortingProviders {

class RemoteConfigSortingProvider final : public InstalledAppsSortingProvider {
public:
    static constexpr std::string_view RemoteConfigKey = "cp_sorting_provider";

    // App id to shown, in the order the members were read.
    using ConfigData = std::vector<std::pair<std::string, bool>>;

    explicit RemoteConfigSortingProvider(const RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem);

    CrossPromoAssetDatabase::GameEntries Sort(const CrossPromoAssetDatabase::GameEntries* entries) override;
    std::string TypeName() const override { return "RemoteConfigSortingProvider"; }
    const ConfigData& Config() const { return config_; }

    // The value's JSON; raises for anything but an object of booleans.
    static ConfigData ParseConfigData(std::string_view json);
    // Compact JSON of the map, the text of a "cp_sorting_provider" value.
    static std::string ToJson(const ConfigData& data);

private:
    CrossPromoAssetDatabase::GameEntries PrepareGameEntries(const CrossPromoAssetDatabase::GameEntries* entries) const;

    ConfigData config_;
};

}  // namespace Tarrow::Modules::CrossPromotion::SortingProviders
