#pragma once
// The Android permission side of the notifications module: the status as Android reports it and the
// request for "android.permission.POST_NOTIFICATIONS" (Android 13 and later).

#include <functional>
#include <optional>
#include <string_view>

#include "Tarrow/Modules/LocalNotifications/PermissionStatus.h"

namespace Tarrow::Modules::LocalNotifications {

class AndroidLocalNotificationUtils {
public:
    static constexpr std::string_view PermissionStatusPrefsKey = "NotificationPermissionStatus";
    static constexpr std::string_view PermissionPostNotifications = "android.permission.POST_NOTIFICATIONS";
    static constexpr int kLastApiWithoutPermission = 32;

    enum class ResponseType { SwipedAway = 0, Accepted = 1, Denied = 2 };

    // Read once, at first use.
    static bool IsBelowAndroid13();
    static PermissionStatusType PermissionStatus();
    // Deletes the preference that earlier versions kept.
    static void ClearSavedStatus();
    // The response may come on the Android side's thread.
    static void RequestPermission(std::function<void(ResponseType)> response);
    // Forgets the API level read (a test switching devices).
    static void ResetApiLevel() { belowAndroid13_.reset(); }

private:
    static inline std::optional<bool> belowAndroid13_;
};

}  // namespace Tarrow::Modules::LocalNotifications
