#include "PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "LogSink.h"

namespace Platform {

namespace {

constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";
// SQLite's companions of the main file; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm", "-journal"};

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
}

std::string LastError(sqlite3* db) {
    return sqlite3_errmsg(db);
}

// Runs a statement that yields one integer (a pragma or a count).
bool QueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    Statement statement = Prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    out = sqlite3_column_int64(statement.get(), 0);
    return true;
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

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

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

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    Open();
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open() {
    std::error_code ignored;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);

    std::string error;
    if (TryOpen(error)) return;
    LogSink::Instance().Error("Preference store " + path_ + " is unreadable (" + error +
                              "); moving it aside and starting empty");
    MoveAside();
    if (!TryOpen(error)) {
        db_.reset();
        entries_.clear();
        LogSink::Instance().Error("Preference store " + path_ + " cannot be created (" + error +
                                  "); entries will not be saved");
    }
}

bool PreferenceStore::TryOpen(std::string& error) {
    entries_.clear();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        error = raw ? LastError(raw) : "out of memory";
        db_.reset();
        return false;
    }
    sqlite3* db = db_.get();
    sqlite3_extended_result_codes(db, 1);

    // Inspect before configuring: switching to WAL rewrites the header, and a file we do not own must
    // be kept exactly as found. quick_check is the first read, so a file that is no database fails here.
    std::string check;
    std::int64_t version = 0, tables = 0;
    bool readable = QueryText(db, "PRAGMA quick_check", check) && check == "ok" &&
                    QueryInt(db, "PRAGMA user_version", version) &&
                    QueryInt(db, "SELECT count(*) FROM sqlite_schema", tables);
    if (!readable) {
        error = check.empty() || check == "ok" ? LastError(db) : check;
        db_.reset();
        return false;
    }
    bool fresh = version == 0 && tables == 0;
    if (!fresh && version != kSchemaVersion) {
        error = "unknown schema version " + std::to_string(version);
        db_.reset();
        return false;
    }
    if (!fresh && !LoadEntries(error)) {
        db_.reset();
        return false;
    }
    std::string mode;
    if (!QueryText(db, "PRAGMA journal_mode = WAL", mode) || mode != "wal" ||
        !Execute(db, "PRAGMA synchronous = FULL", error) || (fresh && !Execute(db, kCreateSchema, error))) {
        if (error.empty()) error = mode.empty() ? LastError(db) : "journal mode " + mode;
        db_.reset();
        return false;
    }
    return true;
}

bool PreferenceStore::LoadEntries(std::string& error) {
    sqlite3* db = db_.get();
    Statement select = Prepare(db, "SELECT key, value FROM entries");
    if (!select) {
        error = LastError(db);
        return false;
    }
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(select.get(), 0));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                std::int64_t value = sqlite3_column_int64(select.get(), 1);
                if (value < std::numeric_limits<std::int32_t>::min() ||
                    value > std::numeric_limits<std::int32_t>::max()) {
                    error = "integer out of range under key " + key;
                    return false;
                }
                entries_.emplace(std::move(key), static_cast<std::int32_t>(value));
                break;
            }
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                entries_.emplace(
                    std::move(key),
                    text ? std::string(text, sqlite3_column_bytes(select.get(), 1)) : std::string());
                break;
            }
            default:
                error = "unexpected value type under key " + key;
                return false;
        }
    }
    if (step != SQLITE_DONE) {
        error = LastError(db);
        return false;
    }
    return true;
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

std::string PreferenceStore::GetString(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

std::int32_t PreferenceStore::GetInt(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return 0;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : 0;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), Value(std::string(value)));
    MarkDirty(key);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    entries_.insert_or_assign(std::string(key), Value(value));
    MarkDirty(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
    entries_.clear();
    dirty_.clear();
    clearAll_ = true;
}

void PreferenceStore::MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool PreferenceStore::Save() {
    if (!clearAll_ && dirty_.empty()) return true;
    if (!db_) {
        LogSink::Instance().Error("Preference store " + path_ + " is not open; changes not saved");
        return false;
    }
    std::string error;
    if (!Commit(error)) {
        std::string ignored;
        Execute(db_.get(), "ROLLBACK", ignored);
        LogSink::Instance().Error("Preference store " + path_ + " save failed: " + error);
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

bool PreferenceStore::Commit(std::string& error) {
    sqlite3* db = db_.get();
    if (!Execute(db, "BEGIN IMMEDIATE", error)) return false;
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
