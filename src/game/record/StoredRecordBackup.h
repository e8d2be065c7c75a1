#pragma once
// A stored record that cannot be read is copied aside, exactly as stored, before a default replaces it,
// so the broken text stays available for diagnosis instead of being lost.

#include <string>
#include <string_view>

namespace Hearts {

class StoredRecordBackup {
public:
    static constexpr std::string_view Suffix = "_corrupt";

    static std::string BackupKey(std::string_view key) { return std::string(key) + std::string(Suffix); }
    // Copies the raw preference value of `key` to its backup key (replacing an older backup).
    static void KeepAside(std::string_view key);
    // Logs why the record under `key` was replaced.
    static void LogReplaced(std::string_view key, std::string_view reason);
};

}  // namespace Hearts
