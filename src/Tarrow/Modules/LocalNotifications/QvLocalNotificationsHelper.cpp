/*
 * Forwards each query to a static Java method through one class handle, created on demand and
 * created again after a release.
 */
#include "Tarrow/Modules/LocalNotifications/QvLocalNotificationsHelper.h"

namespace Tarrow::Modules::LocalNotifications {

const Platform::Android::AndroidJavaClass& QvLocalNotificationsHelper::JavaClass() {
    if (!javaClass_) javaClass_.emplace(JavaClassName);
    return *javaClass_;
}

bool QvLocalNotificationsHelper::AreNotificationsEnabled() {
    // The Java name has no "s" after "Notification", unlike the C++ one; it is looked up as text
    // at run time, so the compiler cannot catch a change.
    return JavaClass().CallStatic<bool>("AreNotificationEnabled");
}

bool QvLocalNotificationsHelper::ShouldShowRequestPermissionRationale() {
    return JavaClass().CallStatic<bool>("ShouldShowRequestPermissionRationale");
}

std::vector<Platform::Android::AndroidJavaObject> QvLocalNotificationsHelper::GetSavedNotificationIntents() {
    return JavaClass().CallStatic<std::vector<Platform::Android::AndroidJavaObject>>("GetSavedNotificationIntents");
}

}  // namespace Tarrow::Modules::LocalNotifications
