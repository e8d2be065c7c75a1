/*
 * Start settles each of the three inputs by one of two routes: a missing source gets a fixed value
 * at once, a present one is read when ready and followed through its events. Every Read method
 * replaces its own input as a whole and then calls SaveWhenResolved, so whichever input settles
 * last triggers the first store. CachedData is the way back, read by the manager without waiting
 * for this work.
 */
#include "Tarrow/Modules/Att/AttManagerDependencyHandler.h"

#include <exception>

#include "Tarrow/Data/CorruptRecord.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ModuleStatusHelper.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::Att {

std::string AttManagerDependencyHandler::Data::ToString() const {
    return "\n" + TextFormat::Format("RemoteConfigValue: {0}", RemoteConfigValue) + "\n" +
           TextFormat::Format("VipValue: {0}", VipValue) + "\n" + TextFormat::Format("InventoryValue: {0}", InventoryValue);
}

void AttManagerDependencyHandler::Start(Engine::Component& host, RemoteConfigSystem::IRemoteConfigSystem* remoteConfig,
                                        const AppDeclination& declination, VipStatus::IVipStatus* vipStatus,
                                        Inventory::IInventory* inventory) {
    remoteConfigSystem_ = remoteConfig;
    vipStatus_ = vipStatus;
    inventorySource_ = inventory;
    // The callbacks capture a raw `this`, so they test this weak pointer first: it expires when
    // the handler is destroyed.
    const std::weak_ptr<int> alive = alive_;

    if (!remoteConfigSystem_) {
        Debug::LogError("ATT: no remote configuration; existing users count as promptable");
        // No save is needed here, since VIP and inventory are still unresolved; the later branches
        // store the record.
        remoteConfig_ = {true, true};
    } else if (remoteConfigSystem_->InitialFetchDone()) {
        ReadRemoteConfig();
    } else {
        remoteConfigSystem_->OnConfigReady().Subscribe({this, "AttManagerDependencyHandler.ReadRemoteConfig", [this, alive] {
                                                            if (!alive.expired()) ReadRemoteConfig();
                                                        }});
    }

    // VIP switched off is a normal setup and settles silently; only VIP switched on without its
    // service is logged. Both resolve to false, as an unresolved input would block saving for
    // good.
    if (!declination.VipEnabled || !vipStatus_) {
        if (declination.VipEnabled) Debug::LogError("ATT: VIP is enabled but there is no VIP service; it counts as giving ads");
        vip_ = {true, false};
        SaveWhenResolved();
    } else {
        auto read = [this, alive] {
            if (!alive.expired()) ReadVip();
        };
        if (ModuleStatusHelper::IsReady(vipStatus_->Status()))
            ReadVip();
        else
            vipStatus_->OnVipStatusReady().Subscribe({this, "AttManagerDependencyHandler.OnVipStatusReady", read});
        // Followed even when the status was ready already, because a later grant can change the
        // no-ads answer.
        vipStatus_->OnVipGranted().Subscribe(Delegate<void(const std::string&)>(
            this, "AttManagerDependencyHandler.OnVipGranted", [read](const std::string&) { read(); }));
    }

    if (!inventorySource_) {
        Debug::LogError("ATT: no inventory; it counts as holding no no-ads item");
        inventory_ = {true, false};
        SaveWhenResolved();
    } else {
        host.StartRoutine(WaitForInventory());
    }
}

// The routine uses this handler's members after each wait, so the handler must outlive it; the
// manager meets this by passing itself as host and owning the handler.
Engine::Routine AttManagerDependencyHandler::WaitForInventory() {
    // An inventory without a status of its own is ready as it is.
    const auto* status = dynamic_cast<const IModuleStatus*>(inventorySource_);
    while (status && !ModuleStatusHelper::IsReady(status->Status())) co_await Engine::Wait::NextFrame();
    // No wait lies between this read and the subscription, so no frame passes in which a change
    // could go unnoticed.
    ReadInventory();
    const std::weak_ptr<int> alive = alive_;
    inventorySource_->InventoryChanged().Subscribe({this, "AttManagerDependencyHandler.ReadInventory", [this, alive] {
                                                        if (!alive.expired()) ReadInventory();
                                                    }});
}

// A record with ShowForOldUsers false gives false; no record, or one that throws while being read,
// gives true, so a broken configuration does not stop existing users from being asked.
bool AttManagerDependencyHandler::ReadShowForOldUsers(const RemoteConfigSystem::IRemoteConfigSystem& remoteConfig) {
    try {
        const auto config = remoteConfig.GetValue<Config>(RemoteConfigKey);
        return config ? config->ShowForOldUsers : true;
    } catch (const std::exception& e) {
        Debug::LogError("ATT: \"" + std::string(RemoteConfigKey) + "\" cannot be read, the defaults apply: " +
                        ExceptionText::Full(e));
        return true;
    }
}

void AttManagerDependencyHandler::ReadRemoteConfig() {
    remoteConfig_ = {true, ReadShowForOldUsers(*remoteConfigSystem_)};
    SaveWhenResolved();
}

void AttManagerDependencyHandler::ReadVip() {
    vip_ = {true, vipStatus_->IsNoAds()};
    SaveWhenResolved();
}

void AttManagerDependencyHandler::ReadInventory() {
    inventory_ = {true, Helpers::InventoryAdsExtension::HasNoAdsItem(*inventorySource_)};
    SaveWhenResolved();
}

void AttManagerDependencyHandler::SaveWhenResolved() const {
    // With remote true and VIP false known but the inventory open, nothing is written; once the
    // inventory answers true, {true, false, true} is stored.
    if (!remoteConfig_.Resolved || !vip_.Resolved || !inventory_.Resolved) return;
    try {
        DataCache::SaveData(DataPrefKey, Data{remoteConfig_.Value, vip_.Value, inventory_.Value});
    } catch (const std::exception& e) {
        // A failed store is only logged, so it does not break the event or routine that led here.
        Debug::LogError("ATT: the cached inputs cannot be stored: " + ExceptionText::Full(e));
    }
}

std::optional<AttManagerDependencyHandler::Data> AttManagerDependencyHandler::CachedData() {
    try {
        return DataCache::LoadData<Data>(DataPrefKey);
    } catch (const std::exception& e) {
        CorruptRecord::KeepAside(DataPrefKey, "ATT", ExceptionText::Full(e));
        // The caller turns this into a record of false values.
        return std::nullopt;
    }
}

}  // namespace Tarrow::Modules::Att
