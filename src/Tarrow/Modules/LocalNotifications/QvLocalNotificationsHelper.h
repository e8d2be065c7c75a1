#pragma once
// The library's Java helper beside the engine's notifications package: what the package does not
// expose. The class handle is taken at first use and kept.

#include <optional>
#include <vector>

#include "platform/android/AndroidJavaClass.h"

namespace Tarrow::Modules::LocalNotifications {

class QvLocalNotificationsHelper {
public:
    static constexpr const char* JavaClassName = "org.hearts.engine.notifications.QvLocalNotificationsHelper";

    static bool AreNotificationsEnabled();
    static bool ShouldShowRequestPermissionRationale();
    // One object per notification the package saved as scheduled: long "FireTime" (ms since 1970 UTC),
    // int "Id", String "Title", String "Body".
    static std::vector<Platform::Android::AndroidJavaObject> GetSavedNotificationIntents();
    static void ReleaseJavaClass() { javaClass_.reset(); }

private:
    static const Platform::Android::AndroidJavaClass& JavaClass();
    static inline std::optional<Platform::Android::AndroidJavaClass> javaClass_;
};

}  // namespace Tarrow::Modules::LocalNotifications
