/*
 * Takes an exclusive, non-blocking flock on a file in the data folder and records the outcome as a
 * status. The constructor does all the work; afterwards fd_ is open exactly when the status is
 * Held. Moving hands over the descriptor and with it the lock, and Release or the destructor gives
 * it up.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "Files.h"
#include "LogSink.h"

namespace Platform {

namespace {

// Reads from offset 0 whatever the file position. Parsing stops at the newline, so "4711\n" gives
// 4711; an empty file, other text, or a zero, negative or overflowing number gives 0.
long ReadProcessId(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    long pid = 0;
    if (n > 0) std::from_chars(text, text + n, pid);
    return pid > 0 ? pid : 0;
}

// Truncates first so that a shorter id leaves no tail: "99\n" written over "12345\n" would
// otherwise leave "99\n45\n".
void WriteProcessId(int fd) {
    const std::string text = std::to_string(static_cast<long>(::getpid())) + "\n";
    // Only a hint for the message a second copy shows, so a failed write is not an error.
    if (::ftruncate(fd, 0) != 0) return;
    const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
    static_cast<void>(written);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : path_(Files::Join(folder, FileName)) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that exists can be locked read-only too.
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        LogSink::Instance().Error("Cannot open the lock file " + path_ + ": " + std::strerror(errno) +
                                  "; another copy of the app on this folder would go unnoticed");
        return;
    }
    int result;
    // A signal can interrupt the call without deciding anything, so only that error is retried; a
    // lock held elsewhere ends the loop at once.
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        status_ = Status::Held;
        WriteProcessId(fd_);
        return;
    }
    // Saved now because the calls below may change errno.
    const int error = errno;
    if (error == EWOULDBLOCK) {
        status_ = Status::InUse;
        holder_ = ReadProcessId(fd_);
    } else {
        LogSink::Instance().Error("Cannot lock " + path_ + ": " + std::strerror(error) +
                                  "; another copy of the app on this folder would go unnoticed");
    }
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      status_(std::exchange(other.status_, Status::Unavailable)),
      holder_(other.holder_) {}

// Gives up this object's own lock before taking over the other's; the self check keeps a self-move
// from dropping the lock.
DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        status_ = std::exchange(other.status_, Status::Unavailable);
        holder_ = other.holder_;
    }
    return *this;
}

// Does nothing unless the lock is held, so it can be called repeatedly, and an InUse status
// survives it.
void DataFolderLock::Release() {
    if (fd_ < 0) return;
    // Closing the only descriptor of the open file drops the lock; the file stays for the next holder.
    ::close(fd_);
    fd_ = -1;
    status_ = Status::Unavailable;
}

}  // namespace Platform
