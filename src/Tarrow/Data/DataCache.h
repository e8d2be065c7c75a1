#pragma once
// The library's main keyed store. Texts and records are stored as Base64 of their UTF-8 bytes (records
// as compact JSON of the object-graph serializer); ints natively, longs as decimal text. Every key
// written as text or record with storeId is listed, once, in the key list "data_cache_keylist". Writes
// stay in the preference store's buffer until DataCacheSaver flushes it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Tarrow/Data/IDataCacheStorage.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow {

class DataCache {
public:
    static constexpr std::string_view KeyListId = "data_cache_keylist";

    struct IdsList {
        std::vector<std::string> Ids;

        void Add(const std::string& id) {
            if (!Contains(id)) Ids.push_back(id);
        }
        bool Contains(std::string_view id) const;
        void Remove(std::string_view id);
    };

    struct Snapshot {
        struct Entry {
            std::string Id;
            std::optional<std::string> Data;
        };
        std::vector<Entry> Entries;
    };

    static const JsonSerializer& Serializer();
    static IDataCacheStorage& Storage();
    // Replaces the back end; none restores the preference store's.
    static void SetStorage(std::shared_ptr<IDataCacheStorage> storage);

    template <class T>
    static void SaveData(std::string_view id, const T& data, bool storeId = true) {
        SaveString(id, Serialize(data), storeId);
    }
    // None for a missing key, empty text or a record saved as null; raises JsonSerializationException
    // or std::invalid_argument (bad Base64) for a stored text that does not read back.
    template <class T>
    static std::optional<T> LoadData(std::string_view id) {
        auto text = LoadString(id);
        if (!text) return std::nullopt;
        const auto json = JsonSerializer::Parse(*text);
        if (json.is_null()) return std::nullopt;
        T value = JsonSerializer::Create<T>();
        Serializer().Populate(json, value);
        return value;
    }

    static void SaveString(std::string_view id, std::string_view value, bool storeId = true);
    static std::optional<std::string> LoadString(std::string_view id);
    static bool HasData(std::string_view id);
    static void RemoveData(std::string_view id);

    static void SaveInt(std::string_view id, std::int32_t value);
    static std::int32_t GetInt(std::string_view id);
    static void SaveLong(std::string_view id, std::int64_t value);
    static std::int64_t GetLong(std::string_view id);

    template <class T>
    static std::string Serialize(const T& value, bool prettyJson = false) {
        return Serializer().Serialize(value, prettyJson);
    }
    template <class T>
    static T Deserialize(std::string_view json) {
        return Serializer().Deserialize<T>(json);
    }

    static std::optional<IdsList> GetIdsList();
    static std::optional<std::string> LoadAsPrettyJson(std::string_view id);
    static std::string ConvertToPrettyJson(std::string_view rawJson);
    static Snapshot GetSnapshot(bool prettyJson = true);
    static std::string GetSnapshotString(bool prettyJson = false);

    static std::string EncodeBase64(std::string_view text);
    static std::string DecodeBase64(std::string_view text);

private:
    static void SaveInPrefs(std::string_view id, std::string_view value);
    static std::optional<std::string> LoadFromPrefs(std::string_view id);
    static void RemoveFromPrefs(std::string_view id);
    static void RegisterAndSaveId(std::string_view id);
    static void SaveIdsList(const IdsList& list);
    static void RemoveIdFromList(std::string_view id);
    // The key list, or a new empty one (logged) when the stored one cannot be read.
    static std::optional<IdsList> ReadIdsListOrStartNew(bool& startedNew);
    static std::shared_ptr<IDataCacheStorage>& StorageSlot();
};

template <>
struct JsonContract<DataCache::IdsList> {
    static constexpr auto Members() { return std::make_tuple(JsonField("Ids", &DataCache::IdsList::Ids)); }
};

template <>
struct JsonContract<DataCache::Snapshot::Entry> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Id", &DataCache::Snapshot::Entry::Id),
                               JsonField("Data", &DataCache::Snapshot::Entry::Data));
    }
};

template <>
struct JsonContract<DataCache::Snapshot> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Entries", &DataCache::Snapshot::Entries));
    }
};

}  // namespace Tarrow
