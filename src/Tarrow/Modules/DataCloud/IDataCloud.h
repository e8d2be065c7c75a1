/*
 * The interface through which callers save, load and sync records without knowing the backend.
 * Saving and loading work on the local cache, so they need no available provider; Sync does the
 * exchange.
 */
#pragma once
// Revisioned text records by id, mirrored into a cloud provider.
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/Modules/DataCloud/ICloudProvider.h"

namespace Tarrow::Modules::DataCloud {

class IDataCloud {
public:
    virtual ~IDataCloud() = default;
    // Null until a provider has been set; ownership stays with the implementation.
    virtual ICloudProvider* Cloud() const = 0;
    virtual bool IsCloudAvailable() const = 0;
    virtual void SubscribeDataUpdated(ICloudProvider::IdsListener listener) = 0;
    virtual void UnsubscribeDataUpdated(const ICloudProvider::IdsListener& listener) = 0;
    virtual void SubscribeAccountStatusChanged(ICloudProvider::AccountListener listener) = 0;
    virtual void UnsubscribeAccountStatusChanged(const ICloudProvider::AccountListener& listener) = 0;
    virtual void SaveString(const std::string& id, const std::string& data) = 0;
    // Empty for an unknown id, which differs from a record holding an empty text.
    virtual std::optional<std::string> LoadString(const std::string& id) const = 0;
    virtual void DeleteData(const std::string& id) = 0;
    virtual void Sync() = 0;
    virtual std::vector<std::string> GetAllIds() const = 0;
};

}  // namespace Tarrow::Modules::DataCloud
