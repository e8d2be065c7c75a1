#pragma once
// An SQLite VFS over the default one that fails on demand, for conditions a test running as root cannot
// make real: a full disk (every write fails with SQLITE_FULL), a file we may read but not write (opened
// read-only, as the default VFS does when write access is denied) and one we may not open at all. Registered
// under Name() for its lifetime, never as the default.

#include <sqlite3.h>

#include <atomic>
#include <string>

class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    const std::string& Name() const { return name_; }

    std::atomic<bool> FullDisk = false;
    std::atomic<bool> ReadOnly = false;
    std::atomic<bool> NoAccess = false;

private:
    struct File;
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static sqlite3_file* Real(sqlite3_file* file);
    static FaultyVfs& Owner(sqlite3_file* file);

    std::string name_;
    sqlite3_vfs* base_;
    sqlite3_vfs vfs_{};
};
