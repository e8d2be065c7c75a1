#pragma once
// The key-value preference store: string and int32 entries under text keys, in one SQLite file.
//
// Reads and writes work on an in-memory copy; nothing reaches the file until Save, which commits every
// buffered change in one transaction. The file runs in WAL mode with synchronous=FULL: a crash (or a
// killed process, or power loss) mid-commit rolls back to the last commit, and a returned Save is on
// disk. NORMAL would be enough against process crashes, but not against power loss, and flushes are
// rare (focus loss, the light store's writes), so the extra fsync is cheap.
//
// Only a file that is not ours is moved aside (renamed with a timestamp suffix), logged at error level
// and replaced by an empty store: SQLite finds it corrupt or not a database, or its schema is unknown.
// A file that is intact but cannot be used now (locked by another process past the busy timeout,
// unreadable to us, a full disk) is left exactly as it is and the run goes on in memory without ever
// writing to it; a read-only file is read and not written. Single rows that do not read (a BLOB, an
// integer outside 32 bits) are skipped and renamed to their key plus kUnreadableSuffix.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    static constexpr std::string_view kUnreadableSuffix = ".unreadable";

    struct Options {
        // How long the open and each save wait for another process's lock.
        int BusyTimeoutMs = 5000;
        // The SQLite VFS to open the file through; empty: SQLite's default (tests inject faults).
        std::string Vfs;
    };

    // Whether the run's changes can reach the file.
    enum class Status {
        Open,         // read and writable
        ReadOnly,     // its entries are loaded, changes stay in memory
        Unavailable,  // left alone unread (locked, no access, I/O error): the run starts empty in memory
    };

    explicit PreferenceStore(std::string path);
    PreferenceStore(std::string path, Options options);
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
    // While saves are held (HeldSaves) it only notes that one is due, and answers true.
    bool Save();
    // Nested: the last release makes the one save that came due while held.
    void HoldSaves();
    bool ReleaseSaves();
    // Transactions committed so far by this store: its disk syncs.
    std::uint64_t Commits() const { return commits_; }

    const std::string& Path() const { return path_; }
    Status GetStatus() const { return status_; }

private:
    using Value = std::variant<std::string, std::int32_t>;
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };

    enum class Outcome { Opened, NotOurs, Unusable };

    void Open();
    Outcome TryOpen(std::string& error);
    Outcome Failed(int code, std::string& error, std::string message);
    Outcome LoadEntries(std::string& error);
    void KeepUnreadableRowsAside();
    void MoveAside();
    bool Commit(std::string& error);
    void MarkDirty(std::string_view key);

    std::string path_;
    Options options_;
    Status status_ = Status::Unavailable;
    bool notSavedReported_ = false;
    int failureCode_ = 0;  // SQLite's code for the last failed open step
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    std::vector<std::string> unreadableKeys_;  // rows skipped by the load, to be renamed
    std::map<std::string, Value, std::less<>> entries_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    int holds_ = 0;
    bool saveDue_ = false;
    std::uint64_t commits_ = 0;
};

}  // namespace Platform
