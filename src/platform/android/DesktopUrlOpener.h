#pragma once
// Behind NativeUtility.OpenUrl and the mail composer: records every address handed over and, when
// allowed to, opens http, https and mailto addresses with the desktop's opener. The address is one
// argument of an argument vector, never part of a shell command: addresses come from remote
// configuration and from SDK callbacks. An address that is refused or that the desktop fails to open is
// reported to the not-opened listener, so the player can be told where it leads.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Android {

class DesktopUrlOpener {
public:
    // Starts an address; false when the desktop could not open it.
    using Launcher = std::function<bool(const std::string& url)>;
    using NotOpenedListener = std::function<void(const std::string& url)>;

    // Tests keep `launch` false: addresses are recorded and logged, nothing is started.
    explicit DesktopUrlOpener(bool launch = false);

    void Open(std::string_view url);
    std::vector<std::string> Opened() const;
    // None records and logs only (tests script a desktop that fails with one).
    void SetLauncher(Launcher launcher);
    // Called on the thread that opened, after the failure is logged.
    void SetNotOpenedListener(NotOpenedListener listener);

    static bool HasOpenableScheme(std::string_view url);

private:
    void ReportNotOpened(const std::string& address, const std::string& why);

    mutable std::mutex mutex_;
    Launcher launcher_;
    NotOpenedListener notOpened_;
    std::vector<std::string> opened_;
};

}  // namespace Platform::Android
