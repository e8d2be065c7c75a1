#pragma once
// Byte files kept in the temporary cache folder; paths are relative to the cache folder.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarrow {

class IFileCache {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IFileCache() = default;
    virtual void Clear() = 0;
    virtual void DeleteExpiredItems() = 0;
    virtual bool Exist(const std::string& file) const = 0;
    virtual void Delete(const std::string& file) = 0;
    virtual bool IsExpired(const std::string& file) const = 0;
    virtual bool Put(const std::string& file, std::span<const std::uint8_t> content) = 0;
    virtual std::optional<Bytes> Get(const std::string& file) const = 0;
    virtual std::string GetFilePath(const std::string& file) const = 0;
};

}  // namespace Tarrow
