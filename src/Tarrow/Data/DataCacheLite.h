#pragma once
// The light keyed store: Base64 of UTF-8 straight into the preference store, flushed after every
// write and delete; records in the plain JSON form; no key list.

#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow {

class DataCacheLite {
public:
    static void SaveString(std::string_view id, std::string_view value);
    // The empty text for a missing key; raises std::invalid_argument for text that is not Base64.
    static std::string LoadString(std::string_view id);
    static bool HasData(std::string_view id);
    static void RemoveData(std::string_view id);

    template <class T>
    static void SaveData(std::string_view id, const T& data) {
        SaveString(id, Serialize(data));
    }
    template <class T>
    static std::optional<T> LoadData(std::string_view id) {
        return Deserialize<T>(LoadString(id));
    }

    template <class T>
    static std::string Serialize(const T& value, bool prettyJson = false) {
        return Plain().Serialize(value, prettyJson);
    }
    template <class T>
    static std::string SerializeAndEncode(const T& value, bool prettyJson = false) {
        return EncodeBase64(Serialize(value, prettyJson));
    }
    template <class T>
    static std::optional<T> Deserialize(const std::optional<std::string>& json) {
        if (!json || json->empty()) return std::nullopt;
        return Plain().Deserialize<T>(*json);
    }
    template <class T>
    static std::optional<T> DecodeAndDeserialize(std::string_view encoded) {
        return Deserialize<T>(DecodeBase64(encoded));
    }

    static std::string EncodeBase64(std::string_view text);
    static std::string DecodeBase64(std::string_view text);

    static const JsonSerializer& Plain();
};

}  // namespace Tarrow
