#pragma once
// The desktop's Android side: registers the stand-ins of the Java classes the app calls with the
// bridge, answering from the device profile, and owns what they share (the one activity with its
// window, the fake Android UI thread, a Java callback thread, the URL opener). Destroying it empties
// the bridge. Later features register their own classes beside these.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/DeviceProfile.h"
#include "platform/android/AndroidNotificationCenter.h"
#include "platform/android/AndroidPermissions.h"
#include "platform/android/DesktopAdMediation.h"
#include "platform/android/DesktopAnrWatchCat.h"
#include "platform/android/DesktopNativeAlert.h"
#include "platform/android/DesktopNativeRating.h"
#include "platform/android/DesktopSharingPlugins.h"
#include "platform/android/DesktopUrlOpener.h"
#include "platform/android/DesktopWindow.h"
#include "platform/android/JavaThread.h"
#include "platform/android/ShareSheet.h"

namespace Platform::Android {

class DesktopAndroid {
public:
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
    static constexpr const char* kNativeUtilityClass = "com.tarrow.NativeUtility";
    static constexpr const char* kNativeLoggerClass = "com.quorvin.android.nativeplugins.NativeLogger";
    static constexpr const char* kResourcesClass = "android.content.res.Resources";
    static constexpr const char* kDisplayMetricsClass = "android.util.DisplayMetrics";
    // The library's helper beside the engine's notifications package.
    static constexpr const char* kNotificationsHelperClass =
        "org.hearts.engine.notifications.QvLocalNotificationsHelper";

    struct Options {
        bool LaunchUrls = false;  // the app opens addresses; tests only record them
        // Where the notifications and the permission answer are kept across runs; empty: in memory.
        std::string StateFolder;
    };

    // `profile` is read at every call, so a test may change it while the app runs.
    DesktopAndroid(std::shared_ptr<DeviceProfile> profile, Options options);
    explicit DesktopAndroid(std::shared_ptr<DeviceProfile> profile)
        : DesktopAndroid(std::move(profile), Options{}) {}
    ~DesktopAndroid();
    DesktopAndroid(const DesktopAndroid&) = delete;
    DesktopAndroid& operator=(const DesktopAndroid&) = delete;

    DeviceProfile& Profile() { return *profile_; }
    DesktopWindow& Window() { return window_; }
    JavaThread& UiThread() { return uiThread_; }
    // Where stand-ins deliver their proxy callbacks.
    JavaThread& CallbackThread() { return callbackThread_; }
    DesktopUrlOpener& UrlOpener() { return *urlOpener_; }
    // The maker's ad-mediation library, calling back on CallbackThread.
    DesktopAdMediation& AdMediation() { return *adMediation_; }
    // The system URL opener, shared with whoever opens addresses without Java (mailto: links).
    const std::shared_ptr<DesktopUrlOpener>& SharedUrlOpener() const { return urlOpener_; }
    // The maker's plug-ins whose answers tests and the app give.
    DesktopNativeAlert& Alerts() { return *alerts_; }
    DesktopNativeRating& Rating() { return *rating_; }
    DesktopSharingPlugins& Sharing() { return *sharing_; }
    const DesktopAnrWatchCat& AnrWatchCat() const { return anrWatchCat_; }
    // Every line written through the logger plug-in, as "<level>/<message>" or "<level>/<tag>: <message>"
    // (level v, d, i, w, e or wtf).
    std::vector<std::string> SystemLog() const;
    // The engine's notifications package and the runtime-permission request.
    AndroidNotificationCenter& Notifications() { return *notifications_; }
    AndroidPermissions& Permissions() { return *permissions_; }
    const std::shared_ptr<AndroidNotificationCenter>& SharedNotifications() const { return notifications_; }
    const std::shared_ptr<AndroidPermissions>& SharedPermissions() const { return permissions_; }
    // The engine's native share facility.
    ShareSheet& Shares() { return *shareSheet_; }
    const std::shared_ptr<ShareSheet>& SharedShareSheet() const { return shareSheet_; }
    // Activity gone (as while the app is being torn down): the player's field reads null.
    void SetActivityPresent(bool present) { activityPresent_ = present; }

private:
    void RegisterPlayerAndActivity();
    void RegisterBuildVersion();
    void RegisterNativeUtility();
    void RegisterNativeLogger();
    void RegisterNotificationsHelper();

    struct SystemLogJournal {
        mutable std::mutex Mutex;
        std::vector<std::string> Lines;
    };

    std::shared_ptr<DeviceProfile> profile_;
    DesktopWindow window_;
    std::shared_ptr<DesktopUrlOpener> urlOpener_;
    std::shared_ptr<JavaInstance> activity_;
    std::shared_ptr<JavaInstance> resources_;
    std::shared_ptr<JavaInstance> displayMetrics_;
    // Made once the callback thread below exists.
    std::unique_ptr<DesktopAdMediation> adMediation_;
    bool activityPresent_ = true;
    std::shared_ptr<AndroidNotificationCenter> notifications_;
    std::shared_ptr<AndroidPermissions> permissions_;
    std::shared_ptr<ShareSheet> shareSheet_ = std::make_shared<ShareSheet>();
    // Shared with the logger objects, which the caller may keep a little longer than this.
    std::shared_ptr<SystemLogJournal> systemLog_ = std::make_shared<SystemLogJournal>();
    // Declared last: they join before what their actions use is destroyed.
    JavaThread uiThread_{"Android UI thread"};
    JavaThread callbackThread_{"Java callback thread"};
    // After the callback thread: their answers are posted there.
    std::unique_ptr<DesktopNativeAlert> alerts_ = std::make_unique<DesktopNativeAlert>(callbackThread_);
    std::unique_ptr<DesktopNativeRating> rating_ = std::make_unique<DesktopNativeRating>(callbackThread_);
    std::unique_ptr<DesktopSharingPlugins> sharing_ = std::make_unique<DesktopSharingPlugins>(callbackThread_);
    DesktopAnrWatchCat anrWatchCat_;
};

}  // namespace Platform::Android
