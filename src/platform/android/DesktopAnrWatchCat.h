#pragma once
// The outside ANR watchdog on the desktop: its four static calls are journalled and it keeps whether it
// has been started; provoking an ANR does nothing here.

#include <atomic>

namespace Platform::Android {

class DesktopAnrWatchCat {
public:
    static constexpr const char* ClassName = "ANRWatchCat";

    void Register();
    bool Running() const { return running_; }

private:
    std::atomic<bool> running_ = false;
};

}  // namespace Platform::Android
