/*
 * Answers three static calls: two look the package up in the profile's InstalledPackages, and the
 * third writes a log line. The lookup shares ownership of the profile, which therefore lives as
 * long as the registered class, and a package added to the list later is found by the next call.
 */
#include "platform/android/DesktopPackageManager.h"

#include <algorithm>

#include "platform/LogSink.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaException.h"

namespace Platform::Android {

namespace {

std::string Package(const JavaArgs& args, const char* method) {
    // When argument 1 holds no string, as with a null, get_if gives nullptr and the call fails
    // with a Java-style exception instead of looking up an empty name.
    if (auto text = std::get_if<std::string>(&args[1])) return *text;
    throw AndroidJavaException(std::string("java.lang.NullPointerException: ") + method + "(activity, null)");
}

}  // namespace

void DesktopPackageManager::Register(std::shared_ptr<DeviceProfile> profile) {
    using T = JavaType;
    auto manager = std::make_shared<JavaClassStandIn>(ClassName);
    JavaInstance& s = manager->Statics();
    // Captured by value in both methods below, so each copy keeps its own share of the profile
    // after Register returns.
    auto installed = [profile](const std::string& package) {
        const auto& packages = profile->InstalledPackages;
        return std::find(packages.begin(), packages.end(), package) != packages.end();
    };
    s.AddMethod("isPackageInstalled", {T::Object, T::String}, [installed](const JavaArgs& args) -> JavaValue {
        return installed(Package(args, "isPackageInstalled"));
    });
    s.AddMethod("launchApp", {T::Object, T::String}, [installed](const JavaArgs& args) -> JavaValue {
        return installed(Package(args, "launchApp"));
    });
    s.AddMethod("launchStoreForApp", {T::Object, T::String}, [](const JavaArgs& args) -> JavaValue {
        LogSink::Instance().Info("Store page of " + Package(args, "launchStoreForApp"));
        return JavaNull{};
    });
    AndroidBridge::Instance().RegisterClass(std::move(manager));
}

}  // namespace Platform::Android
