/*
 * Keeps string and 32-bit integer entries in memory and mirrors them to one SQLite file. The
 * constructor opens, checks and loads the file; after that, reads and writes touch just the
 * in-memory map, and writes note their keys as dirty. Save sends the dirty keys in one
 * transaction, or leaves that to ReleaseSaves while a hold is in force. A damaged or foreign file
 * is moved aside for a new one, a read-only file is loaded but not written, and other failures
 * leave an empty store that lives in memory. No method takes a lock, so calls must not overlap.
 */
#include "PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "LogSink.h"

namespace Platform {

namespace {

constexpr int kSchemaVersion = 1;
// The user_version set here must equal kSchemaVersion, and kEntriesSql must match this table's
// text; otherwise the next open would take the store's own file for a foreign one and move it
// aside. The value column has no declared type, so SQLite keeps integers as integers and text as
// text, which LoadEntries relies on.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
// The one schema row of a file of ours, as SQLite keeps the statement above (without IF NOT EXISTS).
constexpr const char* kEntriesSql =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
// SQLite's companions of the main file; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm", "-journal"};

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Null means the statement did not compile; LastError holds the reason until a later call on the
// connection replaces it.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
}

std::string LastError(sqlite3* db) {
    return sqlite3_errmsg(db);
}

bool QueryText(sqlite3* db, const char* sql, std::string& out) {
    Statement statement = Prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    out = text ? text : "";
    return true;
}

bool Execute(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : LastError(db);
    sqlite3_free(message);
    return false;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as key plus suffix may be
// bound. The length is passed, so a NUL inside the text does not cut it short.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

// Reset and unbound whatever the outcome, so the statement can serve the next key and no cursor is
// still open when the transaction ends.
bool StepDone(sqlite3_stmt* statement) {
    bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

std::string TimestampSuffix() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, ".corrupt-%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

}  // namespace

void PreferenceStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

PreferenceStore::PreferenceStore(std::string path) : PreferenceStore(std::move(path), Options{}) {}

PreferenceStore::PreferenceStore(std::string path, Options options)
    : path_(std::move(path)), options_(std::move(options)) {
    Open();
}

// Changes that no successful Save has written are dropped: destruction closes the file without
// saving.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open() {
    std::error_code ignored;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    // A failure is ignored here because the database open that follows then fails too and supplies
    // the reason to log.
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);

    std::string error;
    // The steady clock keeps a change of the system time from stretching or cutting the wait. When
    // SQLite has itself waited out the timeout inside TryOpen, this deadline has normally passed
    // as well and no retry follows.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.BusyTimeoutMs);
    Outcome outcome = TryOpen(error);
    // Where waiting could deadlock (copies setting up one new file together) SQLite reports busy at
    // once instead of waiting: start the open over until the busy timeout has passed.
    while (outcome == Outcome::Unusable && (failureCode_ & 0xff) == SQLITE_BUSY &&
           std::chrono::steady_clock::now() < deadline) {
        db_.reset();
        sqlite3_sleep(5);
        error.clear();
        outcome = TryOpen(error);
    }
    if (outcome == Outcome::NotOurs) {
        LogSink::Instance().Error("Preference store " + path_ + " is unreadable (" + error +
                                  "); moving it aside and starting empty");
        MoveAside();
        error.clear();
        // Tried once more and no further: if the file could not be moved and is met again, the
        // outcome is NotOurs a second time and the store ends as Unavailable.
        outcome = TryOpen(error);
    }
    if (outcome == Outcome::Opened) {
        KeepUnreadableRowsAside();
        return;
    }
    // Save tests db_, so dropping the connection is what keeps this run's changes off the disk.
    // TryOpen sets ReadOnly after loading, which is why the entries stay in that case and are
    // cleared in the other.
    db_.reset();
    if (status_ == Status::ReadOnly) {
        LogSink::Instance().Error("Preference store " + path_ + " is read-only (" + error +
                                  "); its entries are loaded but this run's changes will not be saved");
        return;
    }
    status_ = Status::Unavailable;
    entries_.clear();
    LogSink::Instance().Error("Preference store " + path_ + " cannot be used (" + error +
                              "); the file is left untouched, and this run starts empty and saves nothing");
}

PreferenceStore::Outcome PreferenceStore::Failed(int code, std::string& error, std::string message) {
    // The message is taken by value because a caller may pass `error` itself, as the schema
    // creation in TryOpen does.
    error = std::move(message);
    failureCode_ = code;
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_RECOVERY is 261, and
    // 261 & 0xff gives 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    // Only SQLite's own verdict that the file is damaged or foreign lets us replace it; anything else
    // (busy, locked, I/O, no space, no access) may pass, and the entries must survive until it does.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::NotOurs : Outcome::Unusable;
}

// Makes one complete attempt from a clean slate, so Open may call it repeatedly. It connects,
// checks integrity, recognises the schema and loads an existing table before it switches the
// journal mode or creates anything; keep that order, since Failed may still judge the file foreign
// at the earlier steps.
PreferenceStore::Outcome PreferenceStore::TryOpen(std::string& error) {
    entries_.clear();
    unreadableKeys_.clear();
    status_ = Status::Unavailable;
    failureCode_ = SQLITE_OK;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             options_.Vfs.empty() ? nullptr : options_.Vfs.c_str());
    // SQLite hands back a connection even for a failed open, except when memory runs out. Owning
    // it at once gets it closed and lets it supply the error message.
    db_.reset(raw);
    if (rc != SQLITE_OK) return Failed(rc, error, raw ? LastError(raw) : "out of memory");
    sqlite3* db = db_.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, options_.BusyTimeoutMs);
    auto failedHere = [&] { return Failed(sqlite3_extended_errcode(db), error, LastError(db)); };

    // Inspect before configuring: switching to WAL rewrites the header, and a file we do not own must
    // be kept exactly as found. quick_check is the first read, so a file that is no database fails here.
    std::string check;
    if (!QueryText(db, "PRAGMA quick_check", check)) return failedHere();
    // quick_check reports damage as a result row, not as an error, so the code is supplied by
    // hand; SQLITE_CORRUPT makes Failed answer NotOurs.
    if (check != "ok") return Failed(SQLITE_CORRUPT, error, check);
    // One statement, so both come from one snapshot even while another copy creates the schema.
    std::int64_t version = 0, tables = 0;
    {
        Statement inspect = Prepare(
            db,
            "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
        if (!inspect || sqlite3_step(inspect.get()) != SQLITE_ROW) return failedHere();
        version = sqlite3_column_int64(inspect.get(), 0);
        tables = sqlite3_column_int64(inspect.get(), 1);
    }
    // Version 0 with no schema rows is an empty or just created file. Version 1 with one row goes
    // on to the comparison of its SQL; version 0 with one row, or version 1 with none, is taken as
    // foreign.
    const bool fresh = version == 0 && tables == 0;
    if (!fresh && version != kSchemaVersion)
        return Failed(SQLITE_NOTADB, error, "unknown schema version " + std::to_string(version));
    // Anything beside or instead of our one table (a view, a trigger, other columns or constraints)
    // could refuse or swallow the saves while they report success.
    if (!fresh && tables != 1) return Failed(SQLITE_NOTADB, error, "unknown schema");
    if (!fresh) {
        // The single schema row yields 1 or 0. The SQL text must match to the character, so even a
        // table that differs in spacing alone is refused.
        Statement schema = Prepare(db, "SELECT type = 'table' AND name = 'entries' AND sql = ?1 FROM sqlite_schema");
        if (!schema || !BindText(schema.get(), 1, kEntriesSql)) return failedHere();
        if (sqlite3_step(schema.get()) != SQLITE_ROW) return failedHere();
        if (sqlite3_column_int(schema.get(), 0) != 1) return Failed(SQLITE_NOTADB, error, "unknown schema");
    }
    if (!fresh) {
        if (Outcome loaded = LoadEntries(error); loaded != Outcome::Opened) return loaded;
    }
    // Tested after loading, so that a read-only file still serves its entries. failureCode_ is
    // SQLITE_OK at this point, so Open does not go into its busy retries.
    if (sqlite3_db_readonly(db, "main") == 1) {
        status_ = Status::ReadOnly;
        error = "opened read-only";
        return Outcome::Unusable;
    }

    std::string mode;
    if (!QueryText(db, "PRAGMA journal_mode = WAL", mode)) return failedHere();
    if (mode != "wal") return Failed(SQLITE_CANTOPEN, error, "journal mode " + mode);
    // In WAL mode FULL syncs the log at each commit, so a save that reported success is meant to
    // survive a power loss.
    if (!Execute(db, "PRAGMA synchronous = FULL", error)) return failedHere();
    if (fresh) {
        // A second copy starting on the same new folder may have created the table meanwhile.
        if (!Execute(db, kCreateSchema, error)) {
            // Read before the ROLLBACK, which would replace the connection's error state. The
            // rollback's own error is ignored, since BEGIN itself may be what failed.
            const int code = sqlite3_extended_errcode(db);
            std::string ignored;
            Execute(db, "ROLLBACK", ignored);
            return Failed(code, error, error);
        }
        // Picks up whatever another copy saved between the inspection above and this point.
        if (Outcome loaded = LoadEntries(error); loaded != Outcome::Opened) return loaded;
    }
    status_ = Status::Open;
    return Outcome::Opened;
}

PreferenceStore::Outcome PreferenceStore::LoadEntries(std::string& error) {
    sqlite3* db = db_.get();
    entries_.clear();
    unreadableKeys_.clear();
    Statement select = Prepare(db, "SELECT key, value FROM entries");
    if (!select) {
        const int code = sqlite3_extended_errcode(db);
        // The table or its columns are missing: a schema we do not know.
        return Failed((code & 0xff) == SQLITE_ERROR ? SQLITE_NOTADB : code, error, LastError(db));
    }
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        // The text is asked for before its length, because sqlite3_column_bytes must count the
        // converted form. With the length given, a NUL inside the key is kept.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(select.get(), 0));
        const bool textKey = sqlite3_column_type(select.get(), 0) == SQLITE_TEXT;
        std::string problem;
        const int type = sqlite3_column_type(select.get(), 1);
        if (!textKey) {
            problem = "a key that is not text";
        } else if (type == SQLITE_INTEGER) {
            std::int64_t value = sqlite3_column_int64(select.get(), 1);
            // 2147483648 is one above the range and becomes a problem instead of wrapping to
            // -2147483648. The key is moved from just where problem stays empty, so the report
            // below can still name it.
            if (std::in_range<std::int32_t>(value))
                entries_.emplace(std::move(key), static_cast<std::int32_t>(value));
            else
                problem = "integer " + std::to_string(value) + " outside 32 bits";
        } else if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            entries_.emplace(std::move(key),
                             text ? std::string(text, sqlite3_column_bytes(select.get(), 1)) : std::string());
        } else {
            problem = type == SQLITE_BLOB ? "a BLOB" : type == SQLITE_FLOAT ? "a real number" : "NULL";
        }
        if (problem.empty()) continue;
        // A row already kept aside stays as it is; reporting it once was enough.
        if (textKey && key.ends_with(kUnreadableSuffix)) continue;
        LogSink::Instance().Error(
            "Preference store " + path_ + ": entry \"" + key + "\" holds " + problem + "; skipped" +
            (textKey ? ", kept as \"" + key + std::string(kUnreadableSuffix) + "\"" : ""));
        if (textKey) unreadableKeys_.push_back(std::move(key));
    }
    // Leaving the loop without SQLITE_DONE means the read stopped early, and a partial load must
    // not pass for the whole store.
    if (step != SQLITE_DONE) return Failed(sqlite3_extended_errcode(db), error, LastError(db));
    return Outcome::Opened;
}

// Moves the rows noted by LoadEntries to their suffixed keys by copy and delete in one
// transaction, so a failure part way leaves them where they were. It writes to the file, so Open
// calls it just after a fully writable open.
void PreferenceStore::KeepUnreadableRowsAside() {
    if (unreadableKeys_.empty() || !db_) return;
    sqlite3* db = db_.get();
    std::string error;
    // Renamed, so that a later write under the key does not replace the only copy of the old value.
    Statement copy = Prepare(db,
                             "INSERT OR REPLACE INTO entries (key, value) SELECT ?2, value FROM entries "
                             "WHERE key = ?1");
    Statement remove = Prepare(db, "DELETE FROM entries WHERE key = ?1");
    bool ok = copy && remove && Execute(db, "BEGIN IMMEDIATE", error);
    for (const std::string& key : unreadableKeys_) {
        if (!ok) break;
        ok = BindText(copy.get(), 1, key) && BindText(copy.get(), 2, key + std::string(kUnreadableSuffix)) &&
             StepDone(copy.get()) && BindText(remove.get(), 1, key) && StepDone(remove.get());
    }
    if (ok) ok = Execute(db, "COMMIT", error);
    if (!ok) {
        // A failed prepare, bind or step leaves `error` empty; its reason sits in the connection
        // and must be fetched before the ROLLBACK replaces it.
        if (error.empty()) error = LastError(db);
        std::string ignored;
        Execute(db, "ROLLBACK", ignored);
        LogSink::Instance().Error("Preference store " + path_ + ": cannot keep unreadable entries aside (" +
                                  error + ")");
    }
    unreadableKeys_.clear();
}

void PreferenceStore::MoveAside() {
    std::string suffix = TimestampSuffix();
    std::error_code ec;
    // Two failures within one second must not overwrite the first kept copy.
    for (int n = 1; std::filesystem::exists(path_ + suffix, ec); ++n)
        suffix = TimestampSuffix() + "-" + std::to_string(n);
    bool kept = false;
    for (const char* companion : kCompanionSuffixes) {
        std::string from = path_ + companion;
        if (!std::filesystem::exists(from, ec)) continue;
        // The suffix goes between the path and the companion's ending: "prefs" and "prefs-wal"
        // become "prefs.corrupt-…Z" and "prefs.corrupt-…Z-wal", so SQLite still finds the log
        // beside the moved file.
        std::filesystem::rename(from, path_ + suffix + companion, ec);
        if (ec)
            LogSink::Instance().Error("Cannot move " + from + " aside: " + ec.message());
        else if (companion[0] == '\0')
            kept = true;
    }
    if (kept) LogSink::Instance().Error("Preference store kept as " + path_ + suffix);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

// An absent key and one that holds an integer both give an empty string; HasKey tells the absent
// one apart.
std::string PreferenceStore::GetString(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

// Nothing is converted: an entry holding the text "5" reads as 0, as an absent key does.
std::int32_t PreferenceStore::GetInt(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return 0;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : 0;
}

// Writing what an entry already holds changes nothing: it does not make a save commit.
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second); text && *text == value) return;
    }
    // Replaces the entry whatever its type, so an integer stored under the key becomes text.
    entries_.insert_or_assign(std::string(key), Value(std::string(value)));
    MarkDirty(key);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        if (const auto* number = std::get_if<std::int32_t>(&it->second); number && *number == value) return;
    }
    entries_.insert_or_assign(std::string(key), Value(value));
    MarkDirty(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    // The key is now in dirty_ but not in entries_, which Commit reads as a row to delete.
    MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
    entries_.clear();
    // The full DELETE covers keys changed earlier; keys written from here on are marked again, and
    // Commit inserts them after it. That DELETE also removes rows kept aside as unreadable, which
    // entries_ does not show.
    dirty_.clear();
    clearAll_ = true;
}

// Just the key is noted and Commit looks the value up, so five writes to one key before a save
// cost one row.
void PreferenceStore::MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PreferenceStore::HoldSaves() {
    ++holds_;
}

// Holds nest by count: with two in force the first release returns true without saving, and the
// second runs the Save if one was asked for meanwhile. Changes for which no Save was asked stay
// dirty. A surplus release leaves the count at 0.
bool PreferenceStore::ReleaseSaves() {
    if (holds_ > 0) --holds_;
    if (holds_ > 0 || !saveDue_) return true;
    saveDue_ = false;
    return Save();
}

bool PreferenceStore::Save() {
    if (!clearAll_ && dirty_.empty()) return true;
    // True here means the request was noted, not that anything was written; a failure shows later,
    // in the result of ReleaseSaves.
    if (holds_ > 0) {
        saveDue_ = true;
        return true;
    }
    if (!db_) {
        // Said once: the open already explained why.
        if (!notSavedReported_)
            LogSink::Instance().Error("Preference store " + path_ +
                                      " is not writable; changes are kept in "
                                      "memory only");
        notSavedReported_ = true;
        return false;
    }
    std::string error;
    if (!Commit(error)) {
        // Commit leaves its transaction open when it fails midway, and the next BEGIN would fail
        // inside it. dirty_ and clearAll_ stay set, so a later Save tries the same changes again.
        std::string ignored;
        Execute(db_.get(), "ROLLBACK", ignored);
        LogSink::Instance().Error("Preference store " + path_ + " save failed: " + error);
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    ++commits_;
    return true;
}

bool PreferenceStore::Commit(std::string& error) {
    sqlite3* db = db_.get();
    // IMMEDIATE takes the write lock up front, so waiting for another connection happens here and
    // not midway through the changes.
    if (!Execute(db, "BEGIN IMMEDIATE", error)) return false;
    // Must come before the upserts, or it would wipe the entries written since DeleteAll.
    if (clearAll_ && !Execute(db, "DELETE FROM entries", error)) return false;

    Statement upsert = Prepare(db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
    Statement remove = Prepare(db, "DELETE FROM entries WHERE key = ?1");
    if (!upsert || !remove) {
        error = LastError(db);
        return false;
    }
    for (const std::string& key : dirty_) {
        auto it = entries_.find(key);
        bool ok;
        if (it == entries_.end()) {
            ok = BindText(remove.get(), 1, key) && StepDone(remove.get());
        } else if (const auto* text = std::get_if<std::string>(&it->second)) {
            ok = BindText(upsert.get(), 1, key) && BindText(upsert.get(), 2, *text) && StepDone(upsert.get());
        } else {
            ok = BindText(upsert.get(), 1, key) &&
                 sqlite3_bind_int(upsert.get(), 2, std::get<std::int32_t>(it->second)) == SQLITE_OK &&
                 StepDone(upsert.get());
        }
        if (!ok) {
            error = LastError(db);
            return false;
        }
    }
    return Execute(db, "COMMIT", error);
}

}  // namespace Platform
