/*
 * Turns Android's notification settings into one status and forwards the permission request. The
 * API level picks the route: up to 32 the status is whether notifications are enabled, above that
 * the runtime permission and its rationale flag decide. The three Android callbacks of a request
 * all end in the one response function.
 */
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"

#include <stdexcept>
#include <string>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/LocalNotifications/QvLocalNotificationsHelper.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "platform/android/AndroidPermissions.h"

namespace Tarrow::Modules::LocalNotifications {

namespace {

// Throws when nothing is registered, so callers can use the reference untested. PermissionStatus
// does not get here on API level 32 or lower.
Platform::Android::AndroidPermissions& Permissions() {
    const auto& permissions = ServiceLocator<Platform::Android::AndroidPermissions>::Instance();
    if (!permissions) throw std::runtime_error("The Android permission request is not available");
    return *permissions;
}

}  // namespace

bool AndroidLocalNotificationUtils::IsBelowAndroid13() {
    // The optional tells "not read yet" from "read as false", so a newer device is not queried
    // again on each call. Level 32 gives true, 33 gives false.
    if (!belowAndroid13_) belowAndroid13_ = NativeAndroid::GetDeviceOsVersion() <= kLastApiWithoutPermission;
    return *belowAndroid13_;
}

PermissionStatusType AndroidLocalNotificationUtils::PermissionStatus() {
    using Status = PermissionStatusType;
    if (IsBelowAndroid13())
        return QvLocalNotificationsHelper::AreNotificationsEnabled() ? Status::Allowed : Status::Denied;
    if (Permissions().HasUserAuthorizedPermission(PermissionPostNotifications)) return Status::Allowed;
    // Declined once shows the rationale; never asked and declined for good look alike.
    return QvLocalNotificationsHelper::ShouldShowRequestPermissionRationale() ? Status::Denied : Status::NotRequested;
}

void AndroidLocalNotificationUtils::ClearSavedStatus() {
    DataCache::Storage().DeleteKey(PermissionStatusPrefsKey);
}

void AndroidLocalNotificationUtils::RequestPermission(std::function<void(ResponseType)> response) {
    Platform::Android::AndroidPermissions::Callbacks callbacks;
    // Each callback holds its own copy of response, because the answer can come after this method
    // has returned.
    callbacks.PermissionGranted = [response](const std::string&) { response(ResponseType::Accepted); };
    callbacks.PermissionDenied = [response](const std::string&) { response(ResponseType::Denied); };
    // Kept apart from a plain denial: the notifications platform cancels its task on SwipedAway
    // but completes it with false on Denied.
    callbacks.PermissionDeniedAndDontAskAgain = [response](const std::string&) { response(ResponseType::SwipedAway); };
    Permissions().RequestUserPermission(PermissionPostNotifications, std::move(callbacks));
}

}  // namespace Tarrow::Modules::LocalNotifications
