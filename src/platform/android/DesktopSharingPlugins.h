#pragma once
// The maker's share dialog and direct-sharing plug-ins on the desktop: every call is journalled and
// nothing is sent. A Facebook share keeps its listener so that a test can answer it on the Java callback
// thread.

#include <memory>
#include <mutex>
#include <string>

#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaThread.h"

namespace Platform::Android {

class DesktopSharingPlugins {
public:
    static constexpr const char* NativeShareClass = "com.quorvin.android.nativeplugins.NativeShare";
    static constexpr const char* FacebookClass = "com.quorvin.android.nativesharing.FacebookSharing";
    static constexpr const char* TwitterClass = "com.quorvin.android.nativesharing.TwitterSharing";
    static constexpr const char* MessengerClass = "com.quorvin.android.nativesharing.MessengerSharing";
    static constexpr const char* WhatsAppClass = "com.quorvin.android.nativesharing.WhatsAppSharing";
    static constexpr const char* InstagramClass = "com.quorvin.android.nativesharing.InstagramSharing";

    explicit DesktopSharingPlugins(JavaThread& callbackThread) : callbackThread_(callbackThread) {}
    DesktopSharingPlugins(const DesktopSharingPlugins&) = delete;
    DesktopSharingPlugins& operator=(const DesktopSharingPlugins&) = delete;

    void Register();

    // Calls `callback` (onSuccess, onCancel, onError) on the listener of the last Facebook share, on the
    // callback thread; false when no Facebook share was made.
    bool AnswerFacebook(const std::string& callback, JavaArgs arguments = {});

private:
    void RegisterFacebook();
    JavaValue KeepListener(const JavaArgs& args);

    std::mutex mutex_;
    std::shared_ptr<AndroidJavaProxy> facebookListener_;
    JavaThread& callbackThread_;
};

}  // namespace Platform::Android
