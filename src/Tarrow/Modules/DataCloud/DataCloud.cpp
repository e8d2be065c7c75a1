/*
 * Keeps revisioned text records in a local cache and reconciles them with a cloud provider. Saves
 * only append to a queue; a sync first pulls newer remote revisions into the cloud copy, then
 * pushes what the queue holds above it. Provider notices take the same pull path without the push.
 * Two routines drive this over time, one syncing and one thinning the queue. The busy and pending
 * flags keep listeners from re-entering a sync, and the cache must be loaded before the provider
 * is set and subscribed to.
 */
#include "Tarrow/Modules/DataCloud/DataCloud.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/DataCloud/CloudCacheStore.h"
#include "Tarrow/Modules/DataCloud/LocalCloud.h"
#include "Tarrow/Modules/NativePlugins/Android/NativeLogger.h"
#include "Tarrow/Native/Native.h"
#include "engine/Routine.h"
#include "Tarrow/Utilities/ScopeExit.h"
#include "engine/Wait.h"
#include "platform/Utf8.h"

namespace Tarrow::Modules::DataCloud {

namespace {

// Revision 0 is valid, being what a first save gets; the upper limit is inclusive.
bool PlausibleRevision(std::int64_t revision) {
    return revision >= 0 && revision <= DataCloud::MaxRevision;
}

// Not "<id>_corrupt": the device provider keeps a record of that id under that very key.
std::string KeptAsideKey(const std::string& id) {
    // One slot per id, so a later refused text replaces the earlier one.
    return id + "_refused";
}

// Written once: the same record is met again at every sync.
void KeepAside(const std::string& key, const std::string& text) {
    try {
        // An equal text is already kept, so the write is skipped.
        if (DataCacheLite::LoadString(key) == text) return;
    } catch (const std::exception&) {
        // Not Base64: replaced below.
    }
    DataCacheLite::SaveString(key, text);
}

}  // namespace

bool DataCloud::NativeCloudEnabled() {
    const AppDeclinationManager* manager = AppDeclinationManager::Instance();
    // Without a declination manager there is no switch to read, and the answer is false.
    if (!manager) return false;
    if (Native::IsRunOnAndroid()) return manager->Android.GoogleDriveEnabled;
    return false;
}

void DataCloud::Log(const std::string& message) {
    // The bridge passes Java's errors on; a sync step must not fail for want of a log line.
    try {
        NativePlugins::Android::NativeLogger::Info(message);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void DataCloud::Initialize() {
    // Tested here too, so that a repeated call does not build a provider just to discard it.
    if (!cloud_) Initialize(std::make_unique<LocalCloud>());
}

void DataCloud::Initialize(std::unique_ptr<ICloudProvider> provider) {
    // The first provider stays for good; a second call would otherwise subscribe twice and start a
    // second pair of loops.
    if (cloud_ || !provider) return;
    Debug::LogBreadcrumb(this, "Initialize");
    cache = CloudCacheStore::Load<CachedData>(CacheSaveKey);
    // Both lists are filtered before anything compares revisions, since one far too high would
    // outrank every real save of its id.
    DropImplausible(cache.CloudContent, "cloud copy");
    DropImplausible(cache.SendToCloudQueue, "queued save");
    cloud_ = std::move(provider);
    // Subscribed before the provider starts, so that a notice raised during its own Initialize is
    // heard. The handlers work on the cache, which is why it is loaded first.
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

// The newest known record of an id, or null. The cloud copy is the starting candidate and a queued
// entry replaces it only with a strictly higher revision: a copy at 3 with 4 and 5 queued gives 5.
// The pointer goes into the cache lists, so it must not be used after they change.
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

// The pointer is valid only until CloudContent grows or shrinks.
DataCloud::DataInfo* DataCloud::CloudCopy(const std::string& id) {
    const auto found = std::ranges::find(cache.CloudContent, id, &DataInfo::Id);
    return found == cache.CloudContent.end() ? nullptr : &*found;
}

void DataCloud::SaveString(const std::string& id, const std::string& data) {
    const DataInfo* latest = Latest(id);
    // Saving the text already held adds no revision, so repeated saves cause no pushes.
    if (latest && latest->Data == data) return;
    // In 64 bits: the cap keeps a next revision from wrapping past the int limit.
    const std::int64_t next = latest ? std::min<std::int64_t>(std::int64_t{latest->Revision} + 1, MaxRevision) : 0;
    // The first save of an id gets revision 0, and one after revision 4 gets 5. The entry waits in
    // the queue until a sync pushes it; LoadString sees it at once through Latest.
    cache.SendToCloudQueue.push_back(DataInfo{id, data, static_cast<int32_t>(next)});
    SaveCache();
}

std::optional<std::string> DataCloud::LoadString(const std::string& id) const {
    const DataInfo* latest = Latest(id);
    return latest ? std::optional<std::string>(latest->Data) : std::nullopt;
}

void DataCloud::DeleteData(const std::string& id) {
    // The id must leave both lists, or Latest would still find it. The provider's record goes too,
    // because the next pull would bring it back.
    std::erase_if(cache.CloudContent, [&](const DataInfo& e) { return e.Id == id; });
    std::erase_if(cache.SendToCloudQueue, [&](const DataInfo& e) { return e.Id == id; });
    SaveCache();
    if (cloud_) cloud_->RemoveData(id);
}

std::vector<std::string> DataCloud::GetAllIds() const {
    return cloud_ ? cloud_->GetAllIds() : std::vector<std::string>{};
}

void DataCloud::DropImplausible(std::vector<DataInfo>& list, const char* where) {
    const auto dropped = std::erase_if(list, [](const DataInfo& e) { return !PlausibleRevision(e.Revision); });
    if (dropped > 0)
        Debug::LogError("DataCloud: " + std::to_string(dropped) + " stored " + where +
                        "(s) with a revision out of range dropped");
}

void DataCloud::Sync() {
    Debug::LogBreadcrumb(this, "Sync");
    if (!IsCloudAvailable()) return;
    // A request made during a sync or a raise is only remembered, as running it here would
    // re-enter the pull.
    if (busy_) {
        syncPending_ = true;
        return;
    }
    busy_ = true;
    // Clears the flag on an exception as well; left set, it would turn every later Sync into a
    // mere request.
    const ScopeExit done([this] { busy_ = false; });
    SyncOnce();
    // What a listener saved during the pull went out with the push above.
    syncPending_ = false;
}

void DataCloud::SyncOnce() {
    Log("Sync");
    // The pull comes first so that the queue is compared with the provider's latest revisions. It
    // does not save the cache, because the end of this method does.
    UpdateCloudContent(cloud_->GetAllIds(), false);

    // Distinct ids in the order they were first queued, so each id is pushed at most once.
    std::vector<std::string> ids;
    for (const DataInfo& entry : cache.SendToCloudQueue)
        if (std::ranges::find(ids, entry.Id) == ids.end()) ids.push_back(entry.Id);
    for (const std::string& id : ids) {
        DataInfo* copy = CloudCopy(id);
        const DataInfo* push = nullptr;
        for (const DataInfo& entry : cache.SendToCloudQueue) {
            if (entry.Id != id) continue;
            // With a copy at 4 and 4, 5, 6 queued, 6 is pushed; with a copy at 6, none is.
            if (copy) {
                if (entry.Revision > copy->Revision) push = &entry;  // the last such entry
            } else if (!push || entry.Revision > push->Revision) {
                push = &entry;  // the highest, the first of equal ones
            }
        }
        if (!push) continue;
        // The whole record is encoded, not just its text, so that ReadRemote can check the id and
        // revision when it comes back.
        cloud_->SetData(id, DataCacheLite::SerializeAndEncode(*push));
        if (copy)
            SetValuesInCache(*copy, *push);
        else
            cache.CloudContent.push_back(*push);
    }
    // Entries that were not pushed go as well, having been superseded. An exception in a push
    // leaves before this point and keeps the queue for a later sync.
    cache.SendToCloudQueue.clear();
    SaveCache();
}

// Decodes a provider record and accepts it only if its size, id and revision pass; anything else
// is logged and gives nothing, so the caller skips that id and goes on with the rest.
std::optional<DataCloud::DataInfo> DataCloud::ReadRemote(const std::string& id,
                                                        const std::optional<std::string>& text) const {
    std::optional<DataInfo> remote;
    try {
        // The size is checked before decoding, so a text above 524,288 bytes is never parsed.
        if (text && text->size() <= MaxRecordBytes) remote = DataCacheLite::DecodeAndDeserialize<DataInfo>(*text);
    } catch (const std::exception& error) {
        Log("Can't parse data of the id " + id + " - Error: " + error.what());
    }
    // Only the first problem found is reported. The id and revision tests come last because they
    // need a decoded record.
    std::string problem;
    if (text && text->size() > MaxRecordBytes)
        problem = "is larger than " + std::to_string(MaxRecordBytes) + " bytes";
    else if (!remote)
        problem = text ? "does not read" : "is missing";
    else if (remote->Id != id)
        problem = "names the id \"" + Platform::Utf8::Excerpt(remote->Id, 64) + "\"";
    else if (!PlausibleRevision(remote->Revision))
        problem = "has the revision " + std::to_string(remote->Revision) + ", out of range";
    if (problem.empty()) return remote;
    Debug::LogError("DataCloud: the cloud record " + id + " " + problem + "; it is not used" +
                    (text ? ", its text is kept as " + KeptAsideKey(id) : std::string()));
    // A missing record has no text to keep.
    if (text) KeepAside(KeptAsideKey(id), *text);
    return std::nullopt;
}

// Merges the given provider records into CloudContent and raises DataUpdated once with the ids
// that changed. Only a strictly higher remote revision replaces a copy: remote 5 over local 4
// does, 5 over 5 does not.
void DataCloud::UpdateCloudContent(const std::vector<std::string>& ids, bool saveCache) {
    Debug::LogBreadcrumb(this, "UpdateCloudContent");
    std::vector<std::string> changed;
    for (const std::string& id : ids) {
        const std::optional<std::string> text = cloud_->GetData(id);
        // The size only: whole records in the log at every sync cost time and space.
        Log("UpdateCloudContent " + id + " - " + (text ? std::to_string(text->size()) + " bytes" : std::string("NULL")));
        const std::optional<DataInfo> remote = ReadRemote(id, text);
        if (!remote) continue;
        Log("Remote id " + id + ", revision " + std::to_string(remote->Revision));
        if (DataInfo* current = CloudCopy(id)) {
            if (current->Revision < remote->Revision) {
                if (SetValuesInCache(*current, *remote)) {
                    changed.push_back(id);
                    Log("Update Current Item");
                }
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
    // With no change there is nothing to save and listeners are not called.
    if (changed.empty()) return;
    if (saveCache) SaveCache();
    // False when called from a sync, which already holds the flag and clears it itself.
    const bool outermost = !busy_;
    {
        busy_ = true;
        const ScopeExit done([this, outermost] {
            if (outermost) busy_ = false;
        });
        // Raised after the merge is complete, so a listener loading any of these ids sees the
        // merged state.
        DataUpdated.Raise(changed);
    }
    // Runs after the scope above has cleared the flag; before that, Sync would only mark itself
    // pending again.
    if (outermost && std::exchange(syncPending_, false)) Sync();
}

bool DataCloud::SetValuesInCache(DataInfo& to, const DataInfo& from) {
    // Guards against writing one record's text under another's id; both fields are left untouched
    // then.
    if (to.Id != from.Id) {
        Debug::LogException(std::invalid_argument("You are trying to set values for different ids: to '" + to.Id +
                                                  "' from '" + from.Id + "'"));
        return false;
    }
    to.Data = from.Data;
    to.Revision = from.Revision;
    return true;
}

void DataCloud::SaveCache() const {
    CloudCacheStore::Save(CacheSaveKey, cache);
}

// Thins the queue between syncs, which matters while the provider is unavailable. With 2, 3 and 3
// queued for one id, the 2 goes and both 3s stay.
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
    // Outside a sync nothing else would store the merged copies, so this call saves them.
    UpdateCloudContent(ids, true);
}

void DataCloud::CloudOnAccountChanged(AccountStatus status) {
    Debug::LogBreadcrumb(this, "CloudOnAccountChanged");
    switch (status) {
        case AccountStatus::LoggedOut:
        case AccountStatus::LoggedInAnotherAccount:
        case AccountStatus::LoggedOutFromCurrentAccount:
            // Copies and queued saves belong to the account that was left; kept, they could be
            // pushed into the next one.
            cache = CachedData{};
            SaveCache();
            // The cache is empty by now, so this sync fills it from the new account's records.
            if (status == AccountStatus::LoggedInAnotherAccount) Sync();
            break;
        case AccountStatus::LoggedIn:
            Sync();
            break;
        case AccountStatus::Unknown:
            break;
    }
    // Raised last, so listeners see the cache already cleared or synced.
    AccountStatusChanged.Raise(status);
}

Engine::Routine DataCloud::SyncLoop() {
    while (true) {
        // Availability is awaited before each round, so a provider that comes up late is synced
        // then instead of a full period later.
        co_await Engine::Wait::Until([this] { return cloud_ && cloud_->IsAvailable(); });
        Sync();
        co_await Engine::Wait::SecondsUnscaled(SyncWithCloudFrequencyInSeconds);
    }
}

Engine::Routine DataCloud::CleanUpLoop() {
    while (true) {
        // Waits first: the queue is left alone for the first 120 seconds.
        co_await Engine::Wait::SecondsUnscaled(SyncWithCloudFrequencyInSeconds);
        ClearDataQueue();
    }
}

}  // namespace Tarrow::Modules::DataCloud
