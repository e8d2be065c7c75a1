#pragma once
// Small text records by id with a revision each, mirrored into a cloud provider (the device-local one):
// a copy of what the provider holds and a queue of local revisions not yet pushed. A sync pulls newer
// revisions, raises DataUpdated for the ids that changed, then pushes the newest queued revision of each
// id; a queued revision not above the provider's copy is dropped. Syncs every 120 s of real time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/DataCloud/IDataCloud.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Tarrow::Modules::DataCloud {

class DataCloud : public Module<DataCloud>, public IDataCloud {
    ENGINE_TYPE_NAME("Tarrow.Modules.DataCloud.DataCloud")
public:
    static constexpr const char* CacheSaveKey = "data-cloud-cache";
    static constexpr double SyncWithCloudFrequencyInSeconds = 120;
    // A billion saves is beyond any real use; a stored revision above it is hostile or damaged, and one
    // at the int limit would leave no next revision.
    static constexpr int32_t MaxRevision = 1'000'000'000;
    // Records are small settings; a larger one is refused unread.
    static constexpr size_t MaxRecordBytes = 512 * 1024;

    struct DataInfo {
        std::string Id;
        std::string Data;
        int32_t Revision = 0;
    };
    struct CachedData {
        std::vector<DataInfo> CloudContent;
        std::vector<DataInfo> SendToCloudQueue;
    };

    // On iOS the iCloud switch, on Android the Google Drive switch of the app's declination.
    static bool NativeCloudEnabled();
    // To the native log at info level.
    static void Log(const std::string& message);

    void Initialize();
    // The same start over another provider (a test's); nothing when one is set already.
    void Initialize(std::unique_ptr<ICloudProvider> provider);
    void TryToSignIn(bool availableUi);

    ICloudProvider* Cloud() const override { return cloud_.get(); }
    bool IsCloudAvailable() const override { return cloud_ && cloud_->IsAvailable(); }
    void SubscribeDataUpdated(ICloudProvider::IdsListener listener) override {
        DataUpdated.Subscribe(std::move(listener));
    }
    void UnsubscribeDataUpdated(const ICloudProvider::IdsListener& listener) override {
        DataUpdated.Unsubscribe(listener);
    }
    void SubscribeAccountStatusChanged(ICloudProvider::AccountListener listener) override {
        AccountStatusChanged.Subscribe(std::move(listener));
    }
    void UnsubscribeAccountStatusChanged(const ICloudProvider::AccountListener& listener) override {
        AccountStatusChanged.Unsubscribe(listener);
    }
    void SaveString(const std::string& id, const std::string& data) override;
    std::optional<std::string> LoadString(const std::string& id) const override;
    void DeleteData(const std::string& id) override;
    void Sync() override;
    std::vector<std::string> GetAllIds() const override;
    void ClearDataQueue();

    const CachedData& Cache() const { return cache; }

    Event<const std::vector<std::string>&> DataUpdated;
    Event<AccountStatus> AccountStatusChanged;

private:
    const DataInfo* Latest(const std::string& id) const;
    DataInfo* CloudCopy(const std::string& id);
    void SyncOnce();
    void UpdateCloudContent(const std::vector<std::string>& ids, bool saveCache);
    std::optional<DataInfo> ReadRemote(const std::string& id, const std::optional<std::string>& text) const;
    static bool SetValuesInCache(DataInfo& to, const DataInfo& from);
    static void DropImplausible(std::vector<DataInfo>& list, const char* where);
    void SaveCache() const;
    void CloudOnDataUpdated(const std::vector<std::string>& ids);
    void CloudOnAccountChanged(AccountStatus status);
    Engine::Routine SyncLoop();
    Engine::Routine CleanUpLoop();

    CachedData cache;
    std::unique_ptr<ICloudProvider> cloud_;
    // Set while a sync runs or DataUpdated is raised: a Sync asked for then (a listener saving) runs
    // after the raise instead of inside it, so a listener cannot start the pull that called it again.
    bool busy_ = false;
    bool syncPending_ = false;
};

}  // namespace Tarrow::Modules::DataCloud

template <>
struct Tarrow::JsonContract<Tarrow::Modules::DataCloud::DataCloud::DataInfo> {
    using S = Tarrow::Modules::DataCloud::DataCloud::DataInfo;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Id", &S::Id), JsonField("Data", &S::Data), JsonField("Revision", &S::Revision));
    }
};

template <>
struct Tarrow::JsonContract<Tarrow::Modules::DataCloud::DataCloud::CachedData> {
    using S = Tarrow::Modules::DataCloud::DataCloud::CachedData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("CloudContent", &S::CloudContent),
                               JsonField("SendToCloudQueue", &S::SendToCloudQueue));
    }
};
