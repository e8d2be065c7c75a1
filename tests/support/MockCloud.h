/*
 * Keeps cloud records in a string map that SetData, GetData and RemoveData work on directly.
 * Listeners can be added and removed through the usual calls, while sign-in and synchronisation do
 * nothing. Status queries return constants, so they do not depend on Initialize having run.
 */
#pragma once
// An in-memory provider for tests: always ready, signed in and available; its events are never raised.
#include <map>

#include "Tarrow/Modules/DataCloud/ICloudProvider.h"

namespace Tarrow::Modules::DataCloud {

class MockCloud : public ICloudProvider {
public:
    void SubscribeDataUpdated(IdsListener listener) override { dataUpdated.Subscribe(std::move(listener)); }
    void UnsubscribeDataUpdated(const IdsListener& listener) override { dataUpdated.Unsubscribe(listener); }
    void SubscribeAccountChanged(AccountListener listener) override { accountChanged.Subscribe(std::move(listener)); }
    void UnsubscribeAccountChanged(const AccountListener& listener) override {
        accountChanged.Unsubscribe(listener);
    }
    // Starts from an empty store; calling it again drops everything saved so far.
    void Initialize() override { records.clear(); }
    void TryToSignIn(bool /*availableUi*/) override {}
    ModuleStatus GetModuleStatus() const override { return ModuleStatus::Ready; }
    AccountStatus GetAccountStatus() const override { return AccountStatus::LoggedIn; }
    bool IsAvailable() const override { return true; }
    void Synchronize() override {}
    void SetData(const std::string& key, const std::string& data) override { records[key] = data; }
    // A missing key gives nullopt, while a key saved with empty text gives an empty string, so
    // callers can tell the two apart.
    std::optional<std::string> GetData(const std::string& key) const override {
        const auto found = records.find(key);
        return found == records.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void RemoveData(const std::string& key) override { records.erase(key); }
    // Ids come out in the map's sorted key order, not in the order they were saved.
    std::vector<std::string> GetAllIds() const override {
        std::vector<std::string> ids;
        for (const auto& [key, text] : records) ids.push_back(key);
        return ids;
    }

private:
    Event<const std::vector<std::string>&> dataUpdated;
    Event<AccountStatus> accountChanged;
    std::map<std::string, std::string> records;
};

}  // namespace Tarrow::Modules::DataCloud
