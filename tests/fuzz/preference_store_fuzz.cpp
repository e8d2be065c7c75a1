// The preference store opening a file left on disk by a damaged or hostile earlier run: reader 0 takes
// the bytes as the file, reader 1 a SQL script that builds the file through a plain connection (any
// schema, triggers, views, odd values; no other files, bounded in size and time). The open never
// crashes and never loses the file: one that is moved aside is kept byte for byte, and one that cannot be
// used is left as it was. A store that opens takes a save that a second open reads back.

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "platform/PreferenceStore.h"

namespace {

using Platform::PreferenceStore;

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void EmptyFolder(const std::string& path) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

std::vector<std::string> KeptCopies(const std::string& folder) {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(PreferenceStore::kFileName) + ".corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal"))
            copies.push_back(entry.path().string());
    }
    return copies;
}

// The script may shape the one file however it likes, but not reach other files or the machine.
int Authorize(void*, int action, const char* argument, const char*, const char*, const char*) {
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH) return SQLITE_DENY;
    if (action == SQLITE_FUNCTION && argument && std::string_view(argument) == "load_extension") return SQLITE_DENY;
    if (action == SQLITE_PRAGMA && argument) {
        const std::string_view pragma(argument);
        if (pragma == "max_page_count" || pragma == "mmap_size" || pragma == "temp_store_directory" ||
            pragma == "data_store_directory")
            return SQLITE_DENY;
    }
    return SQLITE_OK;
}

void BuildWithScript(const std::string& path, std::string_view script) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 64 * 1024);
        sqlite3_exec(db, "PRAGMA max_page_count = 256", nullptr, nullptr, nullptr);
        sqlite3_set_authorizer(db, Authorize, nullptr);
        int steps = 0;
        sqlite3_progress_handler(db, 1000, [](void* count) { return ++*static_cast<int*>(count) > 2000 ? 1 : 0; },
                                 &steps);
        sqlite3_exec(db, std::string(script).c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const FuzzFolder& folder = FuzzFolder::Instance();
    EmptyFolder(folder.Path());
    const std::string path = folder / PreferenceStore::kFileName;
    if (input.Reader(2) == 0)
        folder.Write(PreferenceStore::kFileName, input.Text());
    else
        BuildWithScript(path, input.Text());
    const bool existed = std::filesystem::exists(path);
    const std::string before = ReadFile(path);

    PreferenceStore::Options options;
    options.BusyTimeoutMs = 0;
    PreferenceStore store(path, options);
    const std::vector<std::string> kept = KeptCopies(folder.Path());
    if (!kept.empty()) {
        Require(kept.size() == 1 && existed && ReadFile(kept.front()) == before);
        Require(store.GetStatus() == PreferenceStore::Status::Open);
    } else if (store.GetStatus() != PreferenceStore::Status::Open) {
        Require(std::filesystem::exists(path) == existed && ReadFile(path) == before);
    }
    if (store.GetStatus() != PreferenceStore::Status::Open) return 0;

    store.SetString("fuzz.text", "kept");
    store.SetInt("fuzz.number", 7);
    Require(store.Save());
    const PreferenceStore again(path, options);
    Require(again.GetStatus() == PreferenceStore::Status::Open);
    Require(again.GetString("fuzz.text") == "kept" && again.GetInt("fuzz.number") == 7);
    return 0;
}
