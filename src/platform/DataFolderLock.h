#pragma once
// An advisory lock on a data folder, held for the owner's lifetime: two copies of the app on one folder
// would each save over the other's game, so the second one finds the folder in use and leaves it alone.
// The lock is flock(2) on a "hearts.lock" file in the folder; the system drops it when the holder's
// process ends, however it ends, so a file left behind by a killed copy does not block the next start.
// Two locks within one process conflict as well (each opens the file on its own).

#include <string>

namespace Platform {

class DataFolderLock {
public:
    static constexpr const char* FileName = "hearts.lock";

    enum class Status {
        Held,         // this copy owns the folder
        InUse,        // another holder has it
        Unavailable,  // no lock file could be opened (a read-only folder): nothing to guard with
    };

    // Tries once, without waiting.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status GetStatus() const { return status_; }
    bool InUse() const { return status_ == Status::InUse; }
    const std::string& Path() const { return path_; }
    // The holder's process id as it wrote it into the file; 0 when unknown.
    long HolderProcessId() const { return holder_; }

    void Release();

private:
    std::string path_;
    int fd_ = -1;
    Status status_ = Status::Unavailable;
    long holder_ = 0;
};

}  // namespace Platform
