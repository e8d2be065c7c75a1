#pragma once
// The maker's alert plug-in on the desktop: every showAlert request waits here, with its texts and its
// listener, until someone answers it (the app's alert view, or a test). An answer leaves the list at
// once and reaches the listener on the Java callback thread, as the real dialog's would. The stand-in
// holds each listener until it has been answered, so a late answer is always safe.

#include <cstdint>
#include <vector>

#include "platform/android/JavaThread.h"
#include "platform/android/PluginDialogs.h"

namespace Platform::Android {

class DesktopNativeAlert {
public:
    static constexpr const char* ClassName = "com.quorvin.android.nativeplugins.NativeAlert";

    enum class Response { Positive, Negative, Neutral };

    using Alert = PluginDialog;

    explicit DesktopNativeAlert(JavaThread& callbackThread) : callbackThread_(callbackThread) {}
    DesktopNativeAlert(const DesktopNativeAlert&) = delete;
    DesktopNativeAlert& operator=(const DesktopNativeAlert&) = delete;

    void Register();

    // The unanswered alerts, oldest first.
    std::vector<Alert> Pending() const;
    // Takes the alert off the list and calls its listener's answer on the callback thread; false when
    // no such alert waits (already answered or closed).
    bool Answer(std::int64_t id, Response response);

    static const char* CallbackName(Response response);

private:
    PluginDialogs pending_;
    JavaThread& callbackThread_;
};

}  // namespace Platform::Android
