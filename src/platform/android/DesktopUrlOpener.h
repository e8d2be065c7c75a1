#pragma once
// Behind NativeUtility.OpenUrl and the mail composer: records every address handed over and, when
// allowed to, opens http, https and mailto addresses with the desktop's opener. The address is one
// argument of an argument vector, never part of a shell command: addresses come from remote
// configuration and from SDK callbacks.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Android {

class DesktopUrlOpener {
public:
    // Tests keep `launch` false: addresses are recorded and logged, nothing is started.
    explicit DesktopUrlOpener(bool launch = false) : launch_(launch) {}

    void Open(std::string_view url);
    std::vector<std::string> Opened() const;

    static bool HasOpenableScheme(std::string_view url);

private:
    bool launch_;
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
};

}  // namespace Platform::Android
