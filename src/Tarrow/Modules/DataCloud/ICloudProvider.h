/*
 * Defines what DataCloud needs from a storage backend: opaque texts by key, an availability flag,
 * and notices of changed records and account changes. DataCloud subscribes first, then calls
 * Initialize, and reads or writes records only while the backend is available.
 */
#pragma once
// A cloud storage backend of text records by key.
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Framework/ModuleStatus.h"
#include "Tarrow/Modules/DataCloud/AccountStatus.h"

namespace Tarrow::Modules::DataCloud {

class ICloudProvider {
public:
    using IdsListener = Event<const std::vector<std::string>&>::Listener;
    using AccountListener = Event<AccountStatus>::Listener;

    // Virtual because DataCloud owns its provider through a pointer to this interface.
    virtual ~ICloudProvider() = default;
    virtual void SubscribeDataUpdated(IdsListener listener) = 0;
    virtual void UnsubscribeDataUpdated(const IdsListener& listener) = 0;
    virtual void SubscribeAccountChanged(AccountListener listener) = 0;
    virtual void UnsubscribeAccountChanged(const AccountListener& listener) = 0;
    virtual void Initialize() = 0;
    virtual void TryToSignIn(bool availableUi) = 0;
    virtual ModuleStatus GetModuleStatus() const = 0;
    virtual AccountStatus GetAccountStatus() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Synchronize() = 0;
    // DataCloud passes an encoded record here and expects GetData to return the same text.
    virtual void SetData(const std::string& key, const std::string& data) = 0;
    // None for a key the backend does not hold.
    virtual std::optional<std::string> GetData(const std::string& key) const = 0;
    virtual void RemoveData(const std::string& key) = 0;
    // A sync pulls exactly these keys.
    virtual std::vector<std::string> GetAllIds() const = 0;
};

}  // namespace Tarrow::Modules::DataCloud
