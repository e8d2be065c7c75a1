#pragma once
// Follows the three answers the next launch's prompt decision starts from: the remote switch for
// existing users, whether the VIP plans give no ads, whether the inventory holds a no-ads item. Once all
// three are known it stores them under "AttCachedValue", and again after every change. It never delays
// the current launch's decision.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Tarrow/Configuration/AppDeclination.h"
#include "Tarrow/Modules/Inventory/IInventory.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Modules/VipStatus/IVipStatus.h"
#include "Tarrow/Serialization/JsonField.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Tarrow::Modules::Att {

class AttManagerDependencyHandler {
public:
    static constexpr std::string_view RemoteConfigKey = "att_config";
    static constexpr std::string_view DataPrefKey = "AttCachedValue";

    // The remote record "att_config".
    struct Config {
        bool ShowForOldUsers = true;
        bool ShowForNewUsers = true;  // part of the record; no decision reads it
    };

    // The cached inputs.
    struct Data {
        bool RemoteConfigValue = false;
        bool VipValue = false;
        bool InventoryValue = false;

        // Debug text: a line break, then one line per value.
        std::string ToString() const;
        bool operator==(const Data&) const = default;
    };

    struct Input {
        bool Resolved = false;
        bool Value = false;
    };

    // Reads each input now where it can and follows it for as long as this handler lives; the inventory
    // wait runs as a routine on `host`.
    void Start(Engine::Component& host, RemoteConfigSystem::IRemoteConfigSystem* remoteConfig,
               const AppDeclination& declination, VipStatus::IVipStatus* vipStatus, Inventory::IInventory* inventory);

    // The stored record; none when there is none or it cannot be read (then it is set aside and logged).
    static std::optional<Data> CachedData();
    // "att_config"'s ShowForOldUsers: true when the value is missing or does not read (logged).
    static bool ReadShowForOldUsers(const RemoteConfigSystem::IRemoteConfigSystem& remoteConfig);

    const Input& RemoteConfigInput() const { return remoteConfig_; }
    const Input& VipInput() const { return vip_; }
    const Input& InventoryInput() const { return inventory_; }

private:
    void ReadRemoteConfig();
    void ReadVip();
    void ReadInventory();
    void SaveWhenResolved() const;
    Engine::Routine WaitForInventory();

    RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem_ = nullptr;
    VipStatus::IVipStatus* vipStatus_ = nullptr;
    Inventory::IInventory* inventorySource_ = nullptr;
    Input remoteConfig_;
    Input vip_;
    Input inventory_;
    // Listeners on the other modules check it: this handler may go first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Tarrow::Modules::Att

namespace Tarrow {

template <>
struct JsonContract<Modules::Att::AttManagerDependencyHandler::Config> {
    using T = Modules::Att::AttManagerDependencyHandler::Config;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ShowForOldUsers", &T::ShowForOldUsers),
                               JsonField("ShowForNewUsers", &T::ShowForNewUsers));
    }
};

template <>
struct JsonContract<Modules::Att::AttManagerDependencyHandler::Data> {
    using T = Modules::Att::AttManagerDependencyHandler::Data;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("RemoteConfigValue", &T::RemoteConfigValue),
                               JsonField("VipValue", &T::VipValue),
                               JsonField("InventoryValue", &T::InventoryValue));
    }
};

}  // namespace Tarrow
