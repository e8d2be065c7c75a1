/*
 * Records each address, checks its scheme, then hands it to a launcher if one is set. A refused
 * address and a failed launch both end in ReportNotOpened, which logs first and then tells the
 * listener. The mutex covers the record and the two callbacks, but it is released before a
 * callback runs.
 */
#include "platform/android/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>

#include "platform/LogSink.h"

extern char** environ;

namespace Platform::Android {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes; hence the cast.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// xdg-open forks and returns at once; wait for it so no zombie is left.
bool Launch(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns an error number directly, so any value but 0 means
    // that no child was started and there is nothing to wait for.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code, so WIFEXITED must be checked before the code is
    // read.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool DesktopUrlOpener::HasOpenableScheme(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") ||
           StartsWithNoCase(url, "mailto:");
}

DesktopUrlOpener::DesktopUrlOpener(bool launch) {
    // Without `launch` the launcher stays empty, which Open treats as nothing to start and not as
    // a failure.
    if (launch) launcher_ = Launch;
}

void DesktopUrlOpener::SetLauncher(Launcher launcher) {
    std::lock_guard lock(mutex_);
    launcher_ = std::move(launcher);
}

void DesktopUrlOpener::SetNotOpenedListener(NotOpenedListener listener) {
    std::lock_guard lock(mutex_);
    notOpened_ = std::move(listener);
}

void DesktopUrlOpener::Open(std::string_view url) {
    std::string address(url);
    Launcher launcher;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the scheme check, so Opened also lists addresses that were refused.
        opened_.push_back(address);
        // The launcher is copied out and called without the lock: it can block on a child process,
        // and a callback that calls back into this object would otherwise deadlock on the mutex.
        launcher = launcher_;
    }
    // A NUL inside the address is refused because the launcher passes c_str(), which would end
    // there, and the address opened would be shorter than the one logged.
    if (!HasOpenableScheme(address) || address.find('\0') != std::string::npos) {
        ReportNotOpened(address, "URL not opened (only http, https and mailto are): ");
        return;
    }
    LogSink::Instance().Info("Opening URL: " + address);
    if (launcher && !launcher(address)) ReportNotOpened(address, "The desktop opener failed for: ");
}

void DesktopUrlOpener::ReportNotOpened(const std::string& address, const std::string& why) {
    LogSink::Instance().Error(why + address);
    NotOpenedListener listener;
    {
        std::lock_guard lock(mutex_);
        listener = notOpened_;
    }
    if (listener) listener(address);
}

std::vector<std::string> DesktopUrlOpener::Opened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

}  // namespace Platform::Android
