/*
 * Wraps POSIX file calls so that failures are logged here and reach callers as an empty optional
 * or false. The public readers go through ReadAll and the writers through WriteAll, which fills a
 * temporary file and renames it over the target. A reader therefore finds the old content or the
 * new, never a partly written file.
 */
#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "LogSink.h"

namespace Platform {

namespace {

void LogFailure(const std::string& what, const std::string& path, int error) {
    LogSink::Instance().Error(what + " " + path + ": " + std::strerror(error));
}

// Closes the descriptor on every path out of a function; a negative one, from a failed open, is
// left alone.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Lets the caller see a close error, which the destructor ignores. The member is cleared first
    // so the destructor does not close the same number again, by then perhaps another thread's
    // file.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

// True for folders as well as files. Any failure of stat, such as a folder that may not be
// searched, counts as not existing.
bool Files::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::optional<std::string> Files::ReadAll(const std::string& path, std::size_t maxBytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // A missing file is an ordinary answer and is not logged; other failures are.
        if (errno != ENOENT) LogFailure("Cannot open", path, errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            LogFailure("Cannot read", path, errno);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        // Checked after each piece, so at most one buffer of 64 KiB is held beyond the limit. A
        // file of exactly maxBytes is accepted.
        if (content.size() > maxBytes) {
            LogSink::Instance().Error("File " + path + " is larger than " + std::to_string(maxBytes) +
                                      " bytes; it is not read");
            return std::nullopt;
        }
    }
    return content;
}

std::optional<Files::Bytes> Files::ReadBytes(const std::string& path) {
    auto content = ReadAll(path);
    if (!content) return std::nullopt;
    return Bytes(content->begin(), content->end());
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    return ReadText(path, SIZE_MAX);
}

std::optional<std::string> Files::ReadText(const std::string& path, std::size_t maxBytes) {
    auto content = ReadAll(path, maxBytes);
    // Drops a UTF-8 byte order mark, which parsers could take for content. The limit applies
    // before this: with maxBytes 10, a mark and 8 characters make 11 bytes and are refused.
    if (content && content->starts_with("\xEF\xBB\xBF")) content->erase(0, 3);
    return content;
}

bool Files::WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::WriteText(const std::string& path, std::string_view text) {
    return WriteAll(path, text.data(), text.size());
}

// The steps must keep this order: write, flush, close, rename. Until the rename the target is
// untouched, so a failure costs only the new content. Size 0 skips the loop and leaves an empty
// file.
bool Files::WriteAll(const std::string& path, const char* data, std::size_t size) {
    // Created beside the target because a rename replaces a file in one step only within one file
    // system. mkostemp writes the chosen name into this string, which the later calls use.
    std::string temp = path + ".tmp-XXXXXX";
    FileDescriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        LogFailure("Cannot create a temporary file for", path, errno);
        return false;
    }
    auto fail = [&](const char* what) {
        // Logged before the unlink, which could overwrite errno.
        LogFailure(what, path, errno);
        ::unlink(temp.c_str());
        return false;
    };
    for (std::size_t written = 0; written < size;) {
        ssize_t n = ::write(file.Get(), data + written, size - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("Cannot write");
        }
        // A write may accept fewer bytes than asked, so the loop goes on from where it stopped.
        written += static_cast<std::size_t>(n);
    }
    // mkostemp creates the file for the owner alone, so the usual read rights are set here.
    // Flushing before the rename keeps a power loss from leaving the new name on unwritten
    // content.
    if (::fchmod(file.Get(), 0644) != 0 || ::fsync(file.Get()) != 0) return fail("Cannot flush");
    if (!file.Close()) return fail("Cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("Cannot replace");
    // The rename itself must reach the disk too, or a power loss could bring back the old file.
    std::string folder = std::filesystem::path(path).parent_path().string();
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is already in place, so a failure here does not change the result.
    if (directory.Get() >= 0) ::fsync(directory.Get());
    return true;
}

// A file that is already gone counts as deleted.
bool Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LogFailure("Cannot delete", path, errno);
    return false;
}

bool Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        LogSink::Instance().Error("Cannot create folder " + path + ": " + ec.message());
        return false;
    }
    return true;
}

// Puts exactly one slash between the parts: "a//" and "/b" give "a/b". A right part with a leading
// slash is still placed under the left one, and an empty part returns the other unchanged.
std::string Files::Join(std::string_view left, std::string_view right) {
    if (left.empty()) return std::string(right);
    if (right.empty()) return std::string(left);
    while (left.size() > 1 && left.back() == '/') left.remove_suffix(1);
    while (!right.empty() && right.front() == '/') right.remove_prefix(1);
    std::string joined(left);
    // A left part of "/" keeps its slash through the trimming, so "/" and "b" give "/b", not
    // "//b".
    if (joined.back() != '/') joined += '/';
    joined += right;
    return joined;
}

}  // namespace Platform
