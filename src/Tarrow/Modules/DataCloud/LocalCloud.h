/*
 * Lets DataCloud run against the device's own store as if it were a remote account. Its status
 * answers are constants, and the key list is the only record state held in memory.
 */
#pragma once
// The device-local cloud provider: every record in the preference store under its own key, through the
// light store; the keys it has written are listed under "local-cloud".
#include <string>
#include <vector>

#include "Tarrow/Modules/DataCloud/ICloudProvider.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::DataCloud {

class LocalCloud : public ICloudProvider {
public:
    // The list shares the light store with the records, so no record id may equal this key.
    static constexpr const char* CacheSaveKey = "local-cloud";

    struct CachedData {
        // Unique keys in the order of their first write.
        std::vector<std::string> Ids;
    };

    void SubscribeDataUpdated(IdsListener listener) override { dataUpdated.Subscribe(std::move(listener)); }
    void UnsubscribeDataUpdated(const IdsListener& listener) override { dataUpdated.Unsubscribe(listener); }
    void SubscribeAccountChanged(AccountListener listener) override { accountChanged.Subscribe(std::move(listener)); }
    void UnsubscribeAccountChanged(const AccountListener& listener) override {
        accountChanged.Unsubscribe(listener);
    }
    void Initialize() override;
    // There is no account to sign in to, so the request has no effect.
    void TryToSignIn(bool /*availableUi*/) override {}
    ModuleStatus GetModuleStatus() const override { return ModuleStatus::Ready; }
    AccountStatus GetAccountStatus() const override { return AccountStatus::LoggedIn; }
    // Availability never changes, so DataCloud's sync loop is not held back by it.
    bool IsAvailable() const override { return true; }
    void Synchronize() override {}
    void SetData(const std::string& key, const std::string& data) override;
    std::optional<std::string> GetData(const std::string& key) const override;
    void RemoveData(const std::string& key) override;
    // Returns a copy, so a caller can walk the ids while records are added or removed.
    std::vector<std::string> GetAllIds() const override { return cache.Ids; }

private:
    Event<const std::vector<std::string>&> dataUpdated;
    Event<AccountStatus> accountChanged;
    CachedData cache;
};

}  // namespace Tarrow::Modules::DataCloud

template <>
struct Tarrow::JsonContract<Tarrow::Modules::DataCloud::LocalCloud::CachedData> {
    using S = Tarrow::Modules::DataCloud::LocalCloud::CachedData;
    // The stored list is read back by this name; changing it would lose track of the records
    // already written.
    static constexpr auto Members() { return std::make_tuple(JsonField("Ids", &S::Ids)); }
};
