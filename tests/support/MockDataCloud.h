#pragma once
// A data cloud for tests without revisions or queue: every call goes straight to an in-memory provider.
#include "Tarrow/Modules/DataCloud/IDataCloud.h"
#include "MockCloud.h"

namespace Tarrow::Modules::DataCloud {

class MockDataCloud : public IDataCloud {
public:
    MockDataCloud() { cloud_.Initialize(); }

    ICloudProvider* Cloud() const override { return &cloud_; }
    bool IsCloudAvailable() const override { return true; }
    void SubscribeDataUpdated(ICloudProvider::IdsListener) override {}
    void UnsubscribeDataUpdated(const ICloudProvider::IdsListener&) override {}
    void SubscribeAccountStatusChanged(ICloudProvider::AccountListener) override {}
    void UnsubscribeAccountStatusChanged(const ICloudProvider::AccountListener&) override {}
    void SaveString(const std::string& id, const std::string& data) override { cloud_.SetData(id, data); }
    std::optional<std::string> LoadString(const std::string& id) const override { return cloud_.GetData(id); }
    void DeleteData(const std::string& id) override { cloud_.RemoveData(id); }
    void Sync() override { cloud_.Synchronize(); }
    std::vector<std::string> GetAllIds() const override { return cloud_.GetAllIds(); }

private:
    mutable MockCloud cloud_;  // handed out as the provider from const reads too
};

}  // namespace Tarrow::Modules::DataCloud
