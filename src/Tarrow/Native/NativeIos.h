#pragma once
// The iOS side of the facade. This is the Android build: every native entry fails as not implemented
// and nothing on the Android path calls one. DeviceModel needs no native call.

#include <string>
#include <string_view>
#include <vector>

namespace Tarrow {

class NativeIos {
public:
    static std::string GetCountryIso2Code();
    static void OpenUrl(std::string_view url, std::string_view title);
    static bool OpenEmailComposer(std::string_view recipient, std::string_view subject,
                                  std::string_view body);
    static bool IsIPhone();
    static bool IsIPad();
    static bool IsIPhone4();
    static float GetScreenWidthInDP();
    static float GetScreenHeightInDP();
    // The former native iOS app's stored preferences, by key.
    static void RemovePreferenceData(std::string_view key);
    static bool HasPreferenceSavedDataForKey(std::string_view key);
    static int GetPreferenceInt(std::string_view key);
    static bool GetPreferenceBool(std::string_view key);
    static std::string GetPreferenceString(std::string_view key);
    static double GetPreferenceDouble(std::string_view key);
    // The custom events that app already sent (one native text, split by NativeIosBridge).
    static std::vector<std::string> GetDispatchedCustomEvents();
    // The marketing name of a hardware identifier such as "iPhone8,4"; an unknown one as it is.
    static std::string DeviceModel(std::string_view hardwareId);
};

}  // namespace Tarrow
