/*
 * Declares a string-keyed store for text and for 32- and 64-bit integers as pure virtual calls, so
 * that code using it does not depend on where the values are kept.
 */
#pragma once
// The back end of DataCache.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarrow {

class IDataCacheStorage {
public:
    // Virtual, so that deleting a back end through this interface runs its own destructor.
    virtual ~IDataCacheStorage() = default;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::int32_t GetInt(std::string_view key) const = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Save() = 0;
};

}  // namespace Tarrow
