#include "Tarrow/Modules/DataCloud/DataCloud.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/DataCloud/CloudCacheStore.h"
#include "Tarrow/Modules/DataCloud/LocalCloud.h"
#include "Tarrow/Modules/NativePlugins/NativeLoggerBridge.h"
#include "Tarrow/Native/Native.h"
#include "engine/Routine.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::DataCloud {

bool DataCloud::NativeCloudEnabled() {
    const AppDeclinationManager* manager = AppDeclinationManager::Instance();
    if (!manager) return false;
    if (Native::IsRunOnAndroid()) return manager->Android.GoogleDriveEnabled;
    return false;
}

void DataCloud::Log(const std::string& message) {
    NativePlugins::NativeLoggerBridge::Info(message);
}

void DataCloud::Initialize() {
    if (!cloud_) Initialize(std::make_unique<LocalCloud>());
}

void DataCloud::Initialize(std::unique_ptr<ICloudProvider> provider) {
    if (cloud_ || !provider) return;
    Debug::LogBreadcrumb(this, "Initialize");
    cache = CloudCacheStore::Load<CachedData>(CacheSaveKey);
    cloud_ = std::move(provider);
    cloud_->SubscribeAccountChanged(
        ICloudProvider::AccountListener(this, "CloudOnAccountChanged", [this](AccountStatus s) { CloudOnAccountChanged(s); }));
    cloud_->SubscribeDataUpdated(ICloudProvider::IdsListener(
        this, "CloudOnDataUpdated", [this](const std::vector<std::string>& ids) { CloudOnDataUpdated(ids); }));
    cloud_->Initialize();
    StartRoutine(SyncLoop());
    StartRoutine(CleanUpLoop());
}

void DataCloud::TryToSignIn(bool availableUi) {
    if (cloud_) cloud_->TryToSignIn(availableUi);
}

const DataCloud::DataInfo* DataCloud::Latest(const std::string& id) const {
    const DataInfo* candidate = nullptr;
    for (const DataInfo& entry : cache.CloudContent)
        if (entry.Id == id) {
            candidate = &entry;
            break;
        }
    for (const DataInfo& entry : cache.SendToCloudQueue)
        if (entry.Id == id && (!candidate || candidate->Revision < entry.Revision)) candidate = &entry;
    return candidate;
}

DataCloud::DataInfo* DataCloud::CloudCopy(const std::string& id) {
    const auto found = std::ranges::find(cache.CloudContent, id, &DataInfo::Id);
    return found == cache.CloudContent.end() ? nullptr : &*found;
}

void DataCloud::SaveString(const std::string& id, const std::string& data) {
    const DataInfo* latest = Latest(id);
    if (latest && latest->Data == data) return;
    cache.SendToCloudQueue.push_back(DataInfo{id, data, latest ? latest->Revision + 1 : 0});
    SaveCache();
}

std::optional<std::string> DataCloud::LoadString(const std::string& id) const {
    const DataInfo* latest = Latest(id);
    return latest ? std::optional<std::string>(latest->Data) : std::nullopt;
}

void DataCloud::DeleteData(const std::string& id) {
    std::erase_if(cache.CloudContent, [&](const DataInfo& e) { return e.Id == id; });
    std::erase_if(cache.SendToCloudQueue, [&](const DataInfo& e) { return e.Id == id; });
    SaveCache();
    if (cloud_) cloud_->RemoveData(id);
}

std::vector<std::string> DataCloud::GetAllIds() const {
    return cloud_ ? cloud_->GetAllIds() : std::vector<std::string>{};
}

void DataCloud::Sync() {
    Debug::LogBreadcrumb(this, "Sync");
    if (!IsCloudAvailable()) return;
    Log("Sync");
    UpdateCloudContent(cloud_->GetAllIds(), false);

    std::vector<std::string> ids;
    for (const DataInfo& entry : cache.SendToCloudQueue)
        if (std::ranges::find(ids, entry.Id) == ids.end()) ids.push_back(entry.Id);
    for (const std::string& id : ids) {
        DataInfo* copy = CloudCopy(id);
        const DataInfo* push = nullptr;
        for (const DataInfo& entry : cache.SendToCloudQueue) {
            if (entry.Id != id) continue;
            if (copy) {
                if (entry.Revision > copy->Revision) push = &entry;  // the last such entry
            } else if (!push || entry.Revision > push->Revision) {
                push = &entry;  // the highest, the first of equal ones
            }
        }
        if (!push) continue;
        cloud_->SetData(id, DataCacheLite::SerializeAndEncode(*push));
        if (copy)
            SetValuesInCache(*copy, *push);
        else
            cache.CloudContent.push_back(*push);
    }
    cache.SendToCloudQueue.clear();
    SaveCache();
}

void DataCloud::UpdateCloudContent(const std::vector<std::string>& ids, bool saveCache) {
    Debug::LogBreadcrumb(this, "UpdateCloudContent");
    std::vector<std::string> changed;
    for (const std::string& id : ids) {
        std::optional<DataInfo> remote;
        try {
            const std::optional<std::string> text = cloud_->GetData(id);
            Log("UpdateCloudContent " + id + " - " + (text ? *text : std::string("NULL")));
            if (text) remote = DataCacheLite::DecodeAndDeserialize<DataInfo>(*text);
            if (!remote) {
                Debug::LogError("REMOTE " + id + " is NULL");
                throw std::runtime_error("No record");
            }
        } catch (const std::exception& error) {
            Log("Can't parse data of the id " + id + " - Error: " + error.what());
            continue;
        }
        Log("Remote id " + remote->Id + ", revision " + std::to_string(remote->Revision) + ", data " + remote->Data);
        if (DataInfo* current = CloudCopy(id)) {
            if (current->Revision < remote->Revision) {
                SetValuesInCache(*current, *remote);
                changed.push_back(id);
                Log("Update Current Item");
            } else {
                Log("Didn't Update Current Item: Revision is lower or the same on the remote: local - " +
                    std::to_string(current->Revision) + ", remote - " + std::to_string(remote->Revision));
            }
        } else {
            cache.CloudContent.push_back(*remote);
            changed.push_back(id);
            Log("Set New Item");
        }
    }
    if (changed.empty()) return;
    if (saveCache) SaveCache();
    DataUpdated.Raise(changed);
}

void DataCloud::SetValuesInCache(DataInfo& to, const DataInfo& from) {
    if (to.Id != from.Id) {
        Debug::LogException(std::invalid_argument("You are trying to set values for different ids: to '" + to.Id +
                                                  "' from '" + from.Id + "'"));
        return;
    }
    to.Data = from.Data;
    to.Revision = from.Revision;
}

void DataCloud::SaveCache() const {
    CloudCacheStore::Save(CacheSaveKey, cache);
}

void DataCloud::ClearDataQueue() {
    Debug::LogBreadcrumb(this, "ClearDataQueue");
    std::map<std::string, int32_t> highest;
    for (const DataInfo& entry : cache.SendToCloudQueue) {
        auto [it, added] = highest.try_emplace(entry.Id, entry.Revision);
        if (!added) it->second = std::max(it->second, entry.Revision);
    }
    const auto removed = std::erase_if(cache.SendToCloudQueue,
                                       [&](const DataInfo& e) { return e.Revision < highest[e.Id]; });
    if (removed > 0) SaveCache();
}

void DataCloud::CloudOnDataUpdated(const std::vector<std::string>& ids) {
    UpdateCloudContent(ids, true);
}

void DataCloud::CloudOnAccountChanged(AccountStatus status) {
    Debug::LogBreadcrumb(this, "CloudOnAccountChanged");
    switch (status) {
        case AccountStatus::LoggedOut:
        case AccountStatus::LoggedInAnotherAccount:
        case AccountStatus::LoggedOutFromCurrentAccount:
            cache = CachedData{};
            SaveCache();
            if (status == AccountStatus::LoggedInAnotherAccount) Sync();
            break;
        case AccountStatus::LoggedIn:
            Sync();
            break;
        case AccountStatus::Unknown:
            break;
    }
    AccountStatusChanged.Raise(status);
}

Engine::Routine DataCloud::SyncLoop() {
    while (true) {
        co_await Engine::Wait::Until([this] { return cloud_ && cloud_->IsAvailable(); });
        Sync();
        co_await Engine::Wait::SecondsUnscaled(SyncWithCloudFrequencyInSeconds);
    }
}

Engine::Routine DataCloud::CleanUpLoop() {
    while (true) {
        co_await Engine::Wait::SecondsUnscaled(SyncWithCloudFrequencyInSeconds);
        ClearDataQueue();
    }
}

}  // namespace Tarrow::Modules::DataCloud
