#pragma once
// File helpers on plain "/" paths. Reads answer nothing for a missing file; any other failure is logged
// at error level. Writes replace the file atomically (temp file, fsync, rename), so a reader or a crash
// sees the old content or the new, never a mix.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Files {
public:
    using Bytes = std::vector<std::uint8_t>;

    static bool Exists(const std::string& path);
    static std::optional<Bytes> ReadBytes(const std::string& path);
    // UTF-8 text; a leading byte-order mark is dropped.
    static std::optional<std::string> ReadText(const std::string& path);
    // The same for a file of outside input: one larger than `maxBytes` is logged and not read.
    static std::optional<std::string> ReadText(const std::string& path, std::size_t maxBytes);
    static bool WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool WriteText(const std::string& path, std::string_view text);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::string& path);
    static bool CreateDirectories(const std::string& path);
    static std::string Join(std::string_view left, std::string_view right);

private:
    static std::optional<std::string> ReadAll(const std::string& path, std::size_t maxBytes = SIZE_MAX);
    static bool WriteAll(const std::string& path, const char* data, std::size_t size);
};

}  // namespace Platform
