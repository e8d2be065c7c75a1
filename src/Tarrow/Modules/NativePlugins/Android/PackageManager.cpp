/*
 * Passes each question or request straight to a static Java method with the current activity in
 * front, and keeps no answers, so every call asks Java again.
 */
#include "Tarrow/Modules/NativePlugins/Android/PackageManager.h"

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/KeptJavaHandle.h"

namespace Tarrow::Modules::NativePlugins::Android {

namespace {

// Keeps a class handle, not an object: only static methods are called, so no Java instance is
// constructed.
const Platform::Android::AndroidJavaClass& NativeJavaObject() {
    static Platform::Android::KeptJavaHandle<Platform::Android::AndroidJavaClass> _nativeJavaObject;
    return _nativeJavaObject.Get([] { return Platform::Android::AndroidJavaClass(Utils::NativePackageManagerClassName); });
}

}  // namespace

bool PackageManager::IsAppInstalled(const std::string& bundleId) {
    return NativeJavaObject().CallStatic<bool>("isPackageInstalled", Utils::CurrentActivity(), bundleId);
}

// The template argument makes the call read a boolean result, which must match what the Java
// method returns.
bool PackageManager::LaunchApp(const std::string& bundleId) {
    return NativeJavaObject().CallStatic<bool>("launchApp", Utils::CurrentActivity(), bundleId);
}

// Called without a result type, so the caller learns nothing about whether a store page opened.
void PackageManager::LaunchStoreForApp(const std::string& bundleId) {
    NativeJavaObject().CallStatic("launchStoreForApp", Utils::CurrentActivity(), bundleId);
}

}  // namespace Tarrow::Modules::NativePlugins::Android
