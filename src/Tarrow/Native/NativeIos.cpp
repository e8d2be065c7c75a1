/*
 * Turns iOS hardware identifiers into readable model names; every other call here throws
 * NotImplementedException. Native comes here when the running platform is set to IPhonePlayer, so
 * on that path the model name works while country, screen size, device kind, links and mail raise
 * the exception. DeviceModel is a plain lookup in a constant table and needs no setup.
 */
#include "Tarrow/Native/NativeIos.h"

#include <map>

#include "Tarrow/Native/NotImplementedException.h"

namespace Tarrow {

namespace {

// The transparent comparator std::less<> lets find take a string_view without building a string.
// Keys must match exactly, including case and the comma.
const std::map<std::string, std::string, std::less<>>& DeviceModelsConvertor() {
    // Built on the first call and then shared; the language makes this initialization happen once
    // even with several threads. Different identifiers may share a name, as iPhone9,1 and
    // iPhone9,3 do, so a name cannot be turned back into an identifier.
    static const std::map<std::string, std::string, std::less<>> table = {
        {"iPhone1,1", "iPhone 1G"},
        {"iPhone1,2", "iPhone 3G"},
        {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},
        {"iPhone3,3", "Verizon iPhone 4"},
        {"iPhone4,1", "iPhone 4S"},
        {"iPhone5,1", "iPhone 5 (GSM)"},
        {"iPhone5,2", "iPhone 5 (GSM+CDMA)"},
        {"iPhone5,3", "iPhone 5c (GSM)"},
        {"iPhone5,4", "iPhone 5c (GSM+CDMA)"},
        {"iPhone6,1", "iPhone 5s (GSM)"},
        {"iPhone6,2", "iPhone 5s (GSM+CDMA)"},
        {"iPhone7,2", "iPhone 6"},
        {"iPhone7,1", "iPhone 6 Plus"},
        {"iPhone8,1", "iPhone 6s"},
        {"iPhone8,2", "iPhone 6s Plus"},
        {"iPhone8,4", "iPhone SE"},
        {"iPhone9,1", "iPhone 7"},
        {"iPhone9,3", "iPhone 7"},
        {"iPhone9,2", "iPhone 7 Plus"},
        {"iPhone9,4", "iPhone 7 Plus"},
        {"iPod1,1", "iPod Touch 1G"},
        {"iPod2,1", "iPod Touch 2G"},
        {"iPod3,1", "iPod Touch 3G"},
        {"iPod4,1", "iPod Touch 4G"},
        {"iPod5,1", "iPod Touch 5G"},
        {"iPad1,1", "iPad"},
        {"iPad2,1", "iPad 2 (WiFi)"},
        {"iPad2,2", "iPad 2 (GSM)"},
        {"iPad2,3", "iPad 2 (CDMA)"},
        {"iPad2,4", "iPad 2 (WiFi)"},
        {"iPad2,5", "iPad Mini (WiFi)"},
        {"iPad2,6", "iPad Mini (GSM)"},
        {"iPad2,7", "iPad Mini (GSM+CDMA)"},
        {"iPad3,1", "iPad 3 (WiFi)"},
        {"iPad3,2", "iPad 3 (GSM+CDMA)"},
        {"iPad3,3", "iPad 3 (GSM)"},
        {"iPad3,4", "iPad 4 (WiFi)"},
        {"iPad3,5", "iPad 4 (GSM)"},
        {"iPad3,6", "iPad 4 (GSM+CDMA)"},
        {"iPad4,1", "iPad Air (WiFi)"},
        {"iPad4,2", "iPad Air (Cellular)"},
        {"iPad4,3", "iPad Air"},
        {"iPad4,4", "iPad Mini 2G (WiFi)"},
        {"iPad4,5", "iPad Mini 2G (Cellular)"},
        {"iPad4,6", "iPad Mini 2G"},
        {"iPad4,7", "iPad Mini 3 (WiFi)"},
        {"iPad4,8", "iPad Mini 3 (Cellular)"},
        {"iPad4,9", "iPad Mini 3 (China)"},
        {"iPad5,3", "iPad Air 2 (WiFi)"},
        {"iPad5,4", "iPad Air 2 (Cellular)"},
        {"AppleTV2,1", "Apple TV 2G"},
        {"AppleTV3,1", "Apple TV 3"},
        {"AppleTV3,2", "Apple TV 3 (2013)"},
        {"i386", "Simulator"},
        {"x86_64", "Simulator"},
    };
    return table;
}

}  // namespace

std::string NativeIos::GetCountryIso2Code() {
    // Reaches the callers of Native::CountryCode, and through it Native::GetEmailBody, on the iOS
    // path.
    throw NotImplementedException("NativeIos::GetCountryIso2Code");
}
void NativeIos::OpenUrl(std::string_view, std::string_view) {
    throw NotImplementedException("NativeIos::OpenUrl");
}
bool NativeIos::OpenEmailComposer(std::string_view, std::string_view, std::string_view) {
    // Native::OpenNativeEmailComposer returns this result directly, so the exception passes
    // through it and the mailto path is not tried instead.
    throw NotImplementedException("NativeIos::OpenEmailComposer");
}
bool NativeIos::IsIPhone() {
    // Throws where a false might be expected, so Native::IsPhone gives no answer on iOS; IsIPad
    // does the same to Native::IsTablet.
    throw NotImplementedException("NativeIos::IsIPhone");
}
bool NativeIos::IsIPad() {
    throw NotImplementedException("NativeIos::IsIPad");
}
bool NativeIos::IsIPhone4() {
    throw NotImplementedException("NativeIos::IsIPhone4");
}
void NativeIos::RemovePreferenceData(std::string_view) {
    // The preference calls here take a key alone, unlike those of NativeAndroid, which also name
    // the preference set.
    throw NotImplementedException("NativeIos::RemovePreferenceData");
}
bool NativeIos::HasPreferenceSavedDataForKey(std::string_view) {
    throw NotImplementedException("NativeIos::HasPreferenceSavedDataForKey");
}
int NativeIos::GetPreferenceInt(std::string_view) {
    throw NotImplementedException("NativeIos::GetPreferenceInt");
}
bool NativeIos::GetPreferenceBool(std::string_view) {
    throw NotImplementedException("NativeIos::GetPreferenceBool");
}
std::string NativeIos::GetPreferenceString(std::string_view) {
    throw NotImplementedException("NativeIos::GetPreferenceString");
}
double NativeIos::GetPreferenceDouble(std::string_view) {
    throw NotImplementedException("NativeIos::GetPreferenceDouble");
}
std::vector<std::string> NativeIos::GetDispatchedCustomEvents() {
    throw NotImplementedException("NativeIos::GetDispatchedCustomEvents");
}
float NativeIos::GetScreenWidthInDP() {
    // Both conversions in Native divide or multiply by this width, so they raise the exception
    // too.
    throw NotImplementedException("NativeIos::GetScreenWidthInDP");
}
float NativeIos::GetScreenHeightInDP() {
    throw NotImplementedException("NativeIos::GetScreenHeightInDP");
}

std::string NativeIos::DeviceModel(std::string_view hardwareId) {
    const auto& table = DeviceModelsConvertor();
    auto it = table.find(hardwareId);
    // An identifier without an entry comes back unchanged: "iPhone8,4" gives "iPhone SE", while an
    // unlisted "iPhone99,9" stays "iPhone99,9". Callers therefore get a usable text for new
    // devices before the table knows them.
    return it == table.end() ? std::string(hardwareId) : it->second;
}

}  // namespace Tarrow
