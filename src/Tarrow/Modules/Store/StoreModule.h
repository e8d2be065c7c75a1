#pragma once
// The coin store: the named price lists of "StoreConfig", reloaded at every config-ready event, and
// buying with the coin item.
#include <optional>
#include <vector>

#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/Inventory/IInventory.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Modules/Store/Assortment.h"
#include "Tarrow/Modules/Store/IStore.h"

namespace Tarrow::Modules::Store {

class StoreModule : public Module<StoreModule>, public IStore {
    ENGINE_TYPE_NAME("Tarrow.Modules.Store.StoreModule")
public:
    static constexpr const char* RemoteConfigKey = "StoreConfig";

    struct Config {
        std::vector<PriceList> PriceLists;
        std::vector<Assortment> Assortments;
    };

    void Initialize(Inventory::IInventory* inventory, RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem);
    void UpdateConfig();
    bool Purchase(const PriceEntry& item) override;
    // Empty before the first configuration.
    const std::vector<PriceList>& PriceLists() const override;
    const std::vector<Assortment>& Assortments() const;
    // False until the first configuration has been read.
    bool HasConfig() const { return _config.has_value(); }

    bool UseInternalStatus() const override { return true; }
    void OnDestroy() override;

private:
    Inventory::IInventory* _inventory = nullptr;
    RemoteConfigSystem::IRemoteConfigSystem* _remoteConfigSystem = nullptr;
    std::optional<Config> _config;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Tarrow::Modules::Store

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Store::StoreModule::Config> {
    using S = Tarrow::Modules::Store::StoreModule::Config;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("PriceLists", &S::PriceLists), JsonField("Assortments", &S::Assortments));
    }
};
