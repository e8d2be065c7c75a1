/*
 * Turns the remote store value into price lists and assortments, and sells entries for coins
 * through the inventory. Initialize comes first: it keeps both services, subscribes UpdateConfig
 * to the config-ready event and reads at once when the first fetch is already done. A read either
 * replaces the whole config or, when malformed, keeps the previous one, and both ways end in
 * Ready.
 */
#include "StoreModule.h"

#include <stdexcept>

#include "Tarrow/Framework/ModuleStatusHelper.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"
#include "Tarrow/Modules/Store/Store.h"

namespace Tarrow::Modules::Store {

void StoreModule::Initialize(Inventory::IInventory* inventory,
                             RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem) {
    // The module keeps its own status, so a failed start-up marks itself.
    if (!inventory || !remoteConfigSystem) {
        SetStatus(ModuleStatus::Error);
        throw std::invalid_argument(!inventory ? "Store: inventory is null" : "Store: remoteConfigSystem is null");
    }
    _inventory = inventory;
    _remoteConfigSystem = remoteConfigSystem;
    SetStatus(ModuleStatus::Initializing);
    // The handler holds a weak token that expires with the module, so a late event does not touch
    // a destroyed object.
    std::weak_ptr<int> alive = alive_;
    remoteConfigSystem->OnConfigReady().Subscribe({this, "UpdateConfig", [this, alive] {
                                                       if (!alive.expired()) UpdateConfig();
                                                   }});
    if (remoteConfigSystem->InitialFetchDone()) UpdateConfig();
}

void StoreModule::UpdateConfig() {
    try {
        auto config = _remoteConfigSystem->GetValue<Config>(RemoteConfigKey);
        _config = config ? std::move(*config) : Config{};
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Store: \"") + RemoteConfigKey +
                        "\" is malformed, the previous price lists stay (" + e.what() + ")");
        // A malformed first value leaves an empty config, so HasConfig turns true and the lists
        // are empty.
        if (!_config) _config = Config{};
    }
    SetStatus(ModuleStatus::Ready);
}

bool StoreModule::Purchase(const PriceEntry& item) {
    if (item.ItemId.empty() || !_inventory) return false;
    // Both checked before the coins go, so a bad entry cannot take them and then fail.
    if (item.Price < 0 || item.Count < 0) throw std::invalid_argument("Argument cannot be negative");
    // One change: a stop between paying and receiving must not lose the coins.
    return _inventory->Exchange(Inventory::InventoryCoinsExtension::CoinsItemId, item.Price, item.ItemId, item.Count);
}

const std::vector<PriceList>& StoreModule::PriceLists() const {
    // The result is a reference, so the empty list must outlive the call. A list from _config
    // changes under its holder at the next successful update.
    static const std::vector<PriceList> none;
    return _config ? _config->PriceLists : none;
}

const std::vector<Assortment>& StoreModule::Assortments() const {
    static const std::vector<Assortment> none;
    return _config ? _config->Assortments : none;
}

void StoreModule::OnDestroy() {
    // The slot may already hold another store, which must stay there.
    if (Store::Instance().get() == this) Store::SetInstance(nullptr);
}

}  // namespace Tarrow::Modules::Store
