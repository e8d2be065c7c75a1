#pragma once
// The activity's window with its decor view and insets controller: what the status-bar code sets is
// kept here for assertions. Calls come on the fake Android UI thread, so the state is locked.

#include <memory>
#include <mutex>
#include <optional>

#include "platform/android/JavaInstance.h"

namespace Platform::Android {

class DesktopWindow {
public:
    static constexpr int kStatusBars = 1;
    static constexpr int kNavigationBars = 2;

    struct State {
        int Flags = 0;
        int SystemUiVisibility = 0;
        bool VisibilityListenerCleared = false;
        std::optional<bool> DecorFitsSystemWindows;
        std::optional<int> StatusBarColor;
        bool StatusBarsShown = true;
        bool NavigationBarsShown = true;
    };

    DesktopWindow();

    const std::shared_ptr<JavaInstance>& Window() const { return window_; }
    State GetState() const;
    // Android may answer a change with other bits than those asked for (tests use this).
    void SetVisibilityReadBackMask(int keptBits);

private:
    void SetBars(int types, bool shown);

    mutable std::mutex mutex_;
    State state_;
    int readBackMask_ = -1;
    std::shared_ptr<JavaInstance> window_;
    std::shared_ptr<JavaInstance> decorView_;
    std::shared_ptr<JavaInstance> insetsController_;
};

}  // namespace Platform::Android
