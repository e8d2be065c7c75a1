/*
 * Puts a thin layer between SQLite and its default VFS that can refuse opens, force read-only
 * opens and fail writes. Open records the owning object in SQLite's file handle, applies NoAccess
 * and ReadOnly, and opens the real file in the memory behind it. Later calls on the handle are
 * forwarded to that real file, with writes passing the FullDisk check first. SQLite and the open
 * handles keep pointers into the object, so it must outlive each connection that uses it.
 */
#include "FaultyVfs.h"

#include <cstdlib>

// Our handle comes first; the default VFS's own handle follows it in the same allocation.
struct FaultyVfs::File {
    // Must stay the first member: SQLite knows the handle as a sqlite3_file, and the casts in Open
    // and Owner need both to share one address.
    sqlite3_file Base;
    FaultyVfs* Owner;
};

namespace {

// File is private to FaultyVfs, so its size is spelled out here as one sqlite3_file plus one
// pointer. With 8-byte pointers that is 8 + 8, and the real handle starts at byte 16. The
// static_assert in the constructor keeps the two in step.
sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(sqlite3_file) +
                                           sizeof(void*));
}

// The real methods expect their own handle, so it is passed in place of ours. The macro relies on
// a parameter called file, and ## drops the comma when there are no further arguments.
#define FORWARD(method, ...) RealOf(file)->pMethods->method(RealOf(file), ##__VA_ARGS__)

// Entries are matched by position, so their order must follow sqlite3_io_methods. Version 3
// announces the shared-memory and xFetch groups as present.
const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* file) { return FORWARD(xClose); },
    [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
        return FORWARD(xRead, data, amount, offset);
    },
    nullptr,  // xWrite, set below
    [](sqlite3_file* file, sqlite3_int64 size) { return FORWARD(xTruncate, size); },
    [](sqlite3_file* file, int flags) { return FORWARD(xSync, flags); },
    [](sqlite3_file* file, sqlite3_int64* size) { return FORWARD(xFileSize, size); },
    [](sqlite3_file* file, int lock) { return FORWARD(xLock, lock); },
    [](sqlite3_file* file, int lock) { return FORWARD(xUnlock, lock); },
    [](sqlite3_file* file, int* reserved) { return FORWARD(xCheckReservedLock, reserved); },
    [](sqlite3_file* file, int op, void* arg) { return FORWARD(xFileControl, op, arg); },
    [](sqlite3_file* file) { return FORWARD(xSectorSize); },
    [](sqlite3_file* file) { return FORWARD(xDeviceCharacteristics); },
    [](sqlite3_file* file, int page, int size, int extend, void volatile** out) {
        return FORWARD(xShmMap, page, size, extend, out);
    },
    [](sqlite3_file* file, int offset, int n, int flags) { return FORWARD(xShmLock, offset, n, flags); },
    [](sqlite3_file* file) { FORWARD(xShmBarrier); },
    [](sqlite3_file* file, int deleteFlag) { return FORWARD(xShmUnmap, deleteFlag); },
    [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
        return FORWARD(xFetch, offset, amount, out);
    },
    [](sqlite3_file* file, sqlite3_int64 offset, void* page) { return FORWARD(xUnfetch, offset, page); },
};

#undef FORWARD

}  // namespace

sqlite3_file* FaultyVfs::Real(sqlite3_file* file) {
    return RealOf(file);
}

FaultyVfs& FaultyVfs::Owner(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file)->Owner;
}

// The address in the name keeps two objects that live at the same time from registering under one
// name.
FaultyVfs::FaultyVfs() : name_("faulty-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {
    static_assert(sizeof(File) == sizeof(sqlite3_file) + sizeof(void*));
    base_ = sqlite3_vfs_find(nullptr);
    if (!base_) std::abort();
    // Starts from a copy so that limits such as the longest path name carry over; the fields below
    // are then replaced.
    vfs_ = *base_;
    // Version 2 ends at xCurrentTimeInt64, so SQLite does not look at the system call entries set
    // to null further down.
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes per file, which must hold our handle and the real one
    // behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.pNext = nullptr;
    // Points into name_, which therefore must not change while the VFS is registered.
    vfs_.zName = name_.c_str();
    vfs_.pAppData = this;
    vfs_.xOpen = &FaultyVfs::Open;
    // Everything but opening goes straight to the default VFS, which reads its own pAppData.
    vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
        auto* base = static_cast<FaultyVfs*>(vfs->pAppData)->base_;
        return base->xDelete(base, name, syncDir);
    };
    vfs_.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        auto* base = static_cast<FaultyVfs*>(vfs->pAppData)->base_;
        return base->xAccess(base, name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
        auto* base = static_cast<FaultyVfs*>(vfs->pAppData)->base_;
        return base->xFullPathname(base, name, size, out);
    };
    vfs_.xDlOpen = nullptr;
    vfs_.xDlError = nullptr;
    vfs_.xDlSym = nullptr;
    vfs_.xDlClose = nullptr;
    vfs_.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
        auto* base = static_cast<FaultyVfs*>(vfs->pAppData)->base_;
        return base->xRandomness(base, size, out);
    };
    vfs_.xSleep = [](sqlite3_vfs* vfs, int micros) {
        auto* base = static_cast<FaultyVfs*>(vfs->pAppData)->base_;
        return base->xSleep(base, micros);
    };
    vfs_.xCurrentTime = [](sqlite3_vfs* vfs, double* out) {
        auto* base = static_cast<FaultyVfs*>(vfs->pAppData)->base_;
        return base->xCurrentTime(base, out);
    };
    vfs_.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
        auto* base = static_cast<FaultyVfs*>(vfs->pAppData)->base_;
        return base->xGetLastError(base, size, out);
    };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* out) {
        auto* base = static_cast<FaultyVfs*>(vfs->pAppData)->base_;
        return base->xCurrentTimeInt64(base, out);
    };
    vfs_.xSetSystemCall = nullptr;
    vfs_.xGetSystemCall = nullptr;
    vfs_.xNextSystemCall = nullptr;
    if (sqlite3_vfs_register(&vfs_, 0) != SQLITE_OK) std::abort();
}

FaultyVfs::~FaultyVfs() {
    // Has to happen while vfs_ and name_ still exist, since SQLite's list points at both.
    sqlite3_vfs_unregister(&vfs_);
}

int FaultyVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
    auto* ours = reinterpret_cast<File*>(file);
    ours->Owner = self;
    // Null methods tell SQLite that there is nothing to close, which must hold for the early
    // return and for a real open that fails.
    ours->Base.pMethods = nullptr;
    // Journals, WAL and temporary files do not carry this flag and still open.
    if (self->NoAccess && (flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
    // Read-only replaces both other bits, since SQLite wants one access mode and creating needs
    // write access.
    if (self->ReadOnly && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    int rc = self->base_->xOpen(self->base_, name, Real(file), flags, outFlags);
    // Goes by the real handle and not by rc: a failed open may still set methods, and then SQLite
    // calls xClose, which must reach the real file.
    if (Real(file)->pMethods) {
        // One table serves all instances, because Write finds its flags through Owner. The slot is
        // filled here since kMethods lies outside the class and cannot name the private Write.
        static const sqlite3_io_methods methods = [] {
            sqlite3_io_methods table = kMethods;
            table.xWrite = &FaultyVfs::Write;
            return table;
        }();
        ours->Base.pMethods = &methods;
    }
    return rc;
}

int FaultyVfs::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Read on each write and for each kind of file, so a test can fill and free the disk while a
    // database is open.
    if (Owner(file).FullDisk) return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
