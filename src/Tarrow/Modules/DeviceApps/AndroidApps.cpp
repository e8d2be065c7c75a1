/*
 * Answers app queries by passing the id to the Android package manager, with fixed ids for the two
 * messengers.
 */
#include "Tarrow/Modules/DeviceApps/AndroidApps.h"

#include "Tarrow/Modules/NativePlugins/Android/PackageManager.h"

namespace Tarrow::Modules::DeviceApps {

using NativePlugins::Android::PackageManager;

bool AndroidApps::IsInstalled(const std::string& appId) {
    return PackageManager::IsAppInstalled(appId);
}

void AndroidApps::OpenInNativeStore(const std::string& appId) {
    // An empty id names no store page, so the request is dropped silently.
    if (!appId.empty()) PackageManager::LaunchStoreForApp(appId);
}

bool AndroidApps::Run(const std::string& appId) {
    // Reports an empty id as not launched, without reaching the plug-in.
    if (appId.empty()) return false;
    return PackageManager::LaunchApp(appId);
}

bool AndroidApps::IsFacebookMessengerInstalled() {
    return PackageManager::IsAppInstalled(MessengerBundleId);
}

bool AndroidApps::IsWhatsappInstalled() {
    return PackageManager::IsAppInstalled(WhatsAppBundleId);
}

}  // namespace Tarrow::Modules::DeviceApps
