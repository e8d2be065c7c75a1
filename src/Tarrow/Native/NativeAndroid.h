#pragma once
// Static calls on the library's Java utility class, through the Android bridge.

#include <optional>
#include <string>
#include <string_view>

#include "platform/android/AndroidJavaClass.h"

namespace Tarrow {

class NativeAndroid {
public:
    static constexpr const char* JavaClassName = "com.tarrow.NativeUtility";
    // Above this many dp on its smaller side a device is a tablet.
    static constexpr float TabletMinSideDp = 600;

    static std::string GetCountryCode();
    static void OpenStore();
    static void OpenUrl(std::string_view url, std::string_view title);
    static float GetScreenWidthInDP();
    static float GetScreenHeightInDP();
    static bool IsTablet();
    static bool IsPhone();
    static int GetDeviceOsVersion();
    static int GetWindowFlags();
    static void RemovePreferenceData(std::string_view prefs, std::string_view key);
    static bool HasPreferenceSavedDataForKey(std::string_view prefs, std::string_view key);
    static int GetPreferenceInt(std::string_view prefs, std::string_view key);
    static bool GetPreferenceBool(std::string_view prefs, std::string_view key);
    static std::string GetPreferenceString(std::string_view prefs, std::string_view key);

    // Made on the first call and kept for the process; tests that rebuild the bridge drop it.
    static const Platform::Android::AndroidJavaClass& NativeClass();
    static void ReleaseNativeClass() { nativeClass_.reset(); }

private:
    static float SmallerSideDp();

    static inline std::optional<Platform::Android::AndroidJavaClass> nativeClass_;
};

}  // namespace Tarrow
