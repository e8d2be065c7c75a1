#pragma once
// The maker's rating plug-in on the desktop: a star dialog request waits with its texts and listener
// until a test (or the app's chooser) answers it; the answer reaches the listener on the Java callback
// thread. The review flow and the close call are only journalled.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/android/JavaThread.h"
#include "platform/android/PluginDialogs.h"

namespace Platform::Android {

class DesktopNativeRating {
public:
    static constexpr const char* ClassName = "com.quorvin.android.nativeplugins.NativeRating";

    using Dialog = PluginDialog;

    explicit DesktopNativeRating(JavaThread& callbackThread) : callbackThread_(callbackThread) {}
    DesktopNativeRating(const DesktopNativeRating&) = delete;
    DesktopNativeRating& operator=(const DesktopNativeRating&) = delete;

    void Register();

    std::vector<Dialog> Pending() const;
    // Calls `callback` (onPositiveClicked with the stars, onNegativeClicked, ...) of the dialog's
    // listener on the callback thread and closes the dialog, except for onRatingChanged, which leaves it
    // open. False when no such dialog waits.
    bool Answer(std::int64_t id, const std::string& callback, JavaArgs arguments = {});

private:
    PluginDialogs pending_;
    JavaThread& callbackThread_;
};

}  // namespace Platform::Android
