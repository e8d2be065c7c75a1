/*
 * Implements a static keyed store over one replaceable back end. Texts and records pass through
 * Base64 and SaveInPrefs, and their keys are tracked in a list that is itself stored as a record;
 * ints and longs go to the back end directly and are not listed. Text reads, writes and removals
 * first ask for a DataCacheSaver, because nothing here flushes the back end. Snapshots walk the
 * key list, so they show listed entries only.
 */
#include "Tarrow/Data/DataCache.h"

#include <algorithm>

#include "Tarrow/Data/DataCacheIntMigrator.h"
#include "Tarrow/Data/DataCacheSaver.h"
#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/StartupHookRegistrar.h"
#include "platform/Base64.h"

namespace Tarrow {

namespace {

// Here rather than in the migrator's file, so that the hook is linked wherever the store is.
const Engine::StartupHookRegistrar migrationHook(Engine::StartupPhase::CodeLoaded,
                                                 "DataCacheIntMigrator::MigrateData",
                                                 &DataCacheIntMigrator::MigrateData);

}  // namespace

bool DataCache::IdsList::Contains(std::string_view id) const {
    return std::find(Ids.begin(), Ids.end(), id) != Ids.end();
}

// Erases the first match only, which is enough while Add keeps the ids unique.
void DataCache::IdsList::Remove(std::string_view id) {
    auto found = std::find(Ids.begin(), Ids.end(), id);
    if (found != Ids.end()) Ids.erase(found);
}

const JsonSerializer& DataCache::Serializer() {
    static const JsonSerializer serializer(JsonSerializer::Mode::ObjectGraph);
    return serializer;
}

// A function-local static is built on first use, so start-up hooks can reach the store whatever
// the order of static initialization.
std::shared_ptr<IDataCacheStorage>& DataCache::StorageSlot() {
    static std::shared_ptr<IDataCacheStorage> storage = std::make_shared<DataCacheStoragePrefs>();
    return storage;
}

IDataCacheStorage& DataCache::Storage() {
    return *StorageSlot();
}

// Only swaps the pointer: entries are neither flushed nor copied from the old back end. A
// reference taken earlier from Storage() lasts only as long as someone else still owns that back
// end.
void DataCache::SetStorage(std::shared_ptr<IDataCacheStorage> storage) {
    StorageSlot() = storage ? std::move(storage) : std::make_shared<DataCacheStoragePrefs>();
}

void DataCache::SaveString(std::string_view id, std::string_view value, bool storeId) {
    SaveInPrefs(id, EncodeBase64(value));
    if (storeId) RegisterAndSaveId(id);
}

std::optional<std::string> DataCache::LoadString(std::string_view id) {
    auto stored = LoadFromPrefs(id);
    // An empty text is stored as empty Base64, so it reads back as none, just like a missing key;
    // HasData asks only whether the key exists.
    if (!stored || stored->empty()) return std::nullopt;
    return DecodeBase64(*stored);
}

bool DataCache::HasData(std::string_view id) {
    return Storage().HasKey(id);
}

void DataCache::RemoveData(std::string_view id) {
    RemoveFromPrefs(id);
    RemoveIdFromList(id);
}

void DataCache::SaveInt(std::string_view id, std::int32_t value) {
    Storage().SetInt(id, value);
}
std::int32_t DataCache::GetInt(std::string_view id) {
    return Storage().GetInt(id);
}
void DataCache::SaveLong(std::string_view id, std::int64_t value) {
    Storage().SetLong(id, value);
}
std::int64_t DataCache::GetLong(std::string_view id) {
    return Storage().GetLong(id);
}

std::optional<DataCache::IdsList> DataCache::GetIdsList() {
    return LoadData<IdsList>(KeyListId);
}

std::optional<std::string> DataCache::LoadAsPrettyJson(std::string_view id) {
    auto text = LoadString(id);
    if (!text) return std::nullopt;
    return ConvertToPrettyJson(*text);
}

std::string DataCache::ConvertToPrettyJson(std::string_view rawJson) {
    return JsonSerializer::Print(JsonSerializer::Parse(rawJson), true);
}

DataCache::Snapshot DataCache::GetSnapshot(bool prettyJson) {
    Snapshot snapshot;
    auto list = GetIdsList();
    if (!list) return snapshot;
    // An id whose entry is gone or empty still appears in the snapshot, with no data.
    for (const auto& id : list->Ids) {
        Snapshot::Entry entry{id, LoadString(id)};
        if (prettyJson && entry.Data) entry.Data = ConvertToPrettyJson(*entry.Data);
        snapshot.Entries.push_back(std::move(entry));
    }
    return snapshot;
}

std::string DataCache::GetSnapshotString(bool prettyJson) {
    return Serialize(GetSnapshot(prettyJson), prettyJson);
}

std::string DataCache::EncodeBase64(std::string_view text) {
    return Platform::Base64::Encode(text);
}
std::string DataCache::DecodeBase64(std::string_view text) {
    return Platform::Base64::DecodeToString(text);
}

void DataCache::SaveInPrefs(std::string_view id, std::string_view value) {
    DataCacheSaver::CreateOrIgnore();
    Storage().SetString(id, value);
}

std::optional<std::string> DataCache::LoadFromPrefs(std::string_view id) {
    DataCacheSaver::CreateOrIgnore();
    if (!Storage().HasKey(id)) return std::nullopt;
    return Storage().GetString(id);
}

void DataCache::RemoveFromPrefs(std::string_view id) {
    DataCacheSaver::CreateOrIgnore();
    Storage().DeleteKey(id);
}

// startedNew tells the caller that a stored list was broken. An empty result means something else:
// there was no list to read.
std::optional<DataCache::IdsList> DataCache::ReadIdsListOrStartNew(bool& startedNew) {
    startedNew = false;
    try {
        return GetIdsList();
    } catch (const std::exception& error) {
        // A broken list would otherwise fail every later save and removal; the entries stay as they are.
        Debug::LogError(std::string("DataCache: the key list cannot be read, starting a new one: ") +
                        error.what());
        startedNew = true;
        return IdsList{};
    }
}

void DataCache::RegisterAndSaveId(std::string_view id) {
    bool startedNew;
    // A missing list and a broken one both become an empty list here. The list is written back
    // even when the id was already in it: with "a" and "b" listed, saving "b" again still leaves
    // two ids.
    IdsList list = ReadIdsListOrStartNew(startedNew).value_or(IdsList{});
    list.Add(std::string(id));
    SaveIdsList(list);
}

void DataCache::SaveIdsList(const IdsList& list) {
    // Has to pass false: registering the list's own key would call RegisterAndSaveId, which saves
    // the list again, without end.
    SaveData(KeyListId, list, false);
}

void DataCache::RemoveIdFromList(std::string_view id) {
    bool startedNew;
    auto list = ReadIdsListOrStartNew(startedNew);
    if (!list) return;
    // Taken before Remove, which gives no sign of whether it found the id. Removing an id that was
    // never listed, such as one saved only as an int, then skips the rewrite.
    const bool listed = list->Contains(id);
    list->Remove(id);
    // A list that had to be started anew is written even without the id, so it stops failing.
    if (listed || startedNew) SaveIdsList(*list);
}

}  // namespace Tarrow
