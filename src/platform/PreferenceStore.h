#pragma once
// The key-value preference store: string and int32 entries under text keys, in one SQLite file.
//
// Reads and writes work on an in-memory copy; nothing reaches the file until Save, which commits every
// buffered change in one transaction. The file runs in WAL mode with synchronous=FULL: a crash (or a
// killed process, or power loss) mid-commit rolls back to the last commit, and a returned Save is on
// disk. NORMAL would be enough against process crashes, but not against power loss, and flushes are
// rare (focus loss, the light store's writes), so the extra fsync is cheap.
//
// A file that cannot be read as our store is moved aside (renamed with a timestamp suffix), logged at
// error level, and replaced by an empty store.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Platform {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    explicit PreferenceStore(std::string path);
    ~PreferenceStore();  // does not Save: unflushed writes are dropped, as in a crash
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key) const;  // missing or int entry: ""
    std::int32_t GetInt(std::string_view key) const;    // missing or string entry: 0
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the buffered changes. On failure they are logged, kept and retried by the next Save.
    bool Save();

    const std::string& Path() const { return path_; }

private:
    using Value = std::variant<std::string, std::int32_t>;
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };

    void Open();
    bool TryOpen(std::string& error);
    bool LoadEntries(std::string& error);
    void MoveAside();
    bool Commit(std::string& error);
    void MarkDirty(std::string_view key);

    std::string path_;
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    std::map<std::string, Value, std::less<>> entries_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
};

}  // namespace Platform
