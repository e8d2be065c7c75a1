/*
 * Forwards device, store, link and preference calls to static methods of one Java class, and
 * decides phone or tablet from the screen size. All calls reach Java through NativeClass, which
 * makes the class wrapper on first use. Methods are found by the name in the string, so a rename
 * on the Java side has to be repeated here.
 */
#include "Tarrow/Native/NativeAndroid.h"

#include <algorithm>

namespace Tarrow {

using Platform::Android::AndroidJavaClass;

const AndroidJavaClass& NativeAndroid::NativeClass() {
    // The returned reference is valid until ReleaseNativeClass; the next call after that makes a
    // new wrapper.
    if (!nativeClass_) nativeClass_.emplace(JavaClassName);
    return *nativeClass_;
}

std::string NativeAndroid::GetCountryCode() {
    // A missing value from Java becomes an empty string.
    return NativeClass().CallStatic<std::optional<std::string>>("GetCountryCode").value_or("");
}

void NativeAndroid::OpenStore() {
    NativeClass().CallStatic("OpenStore");
}

void NativeAndroid::OpenUrl(std::string_view url, std::string_view title) {
    NativeClass().CallStatic("OpenUrl", url, title);
}

float NativeAndroid::GetScreenWidthInDP() {
    return NativeClass().CallStatic<float>("GetScreenWidthInDP");
}
float NativeAndroid::GetScreenHeightInDP() {
    return NativeClass().CallStatic<float>("GetScreenHeightInDP");
}

float NativeAndroid::SmallerSideDp() {
    // Taking the smaller side makes the answer independent of rotation: 1280 x 800 and 800 x 1280
    // both give 800, a tablet.
    return std::min(GetScreenWidthInDP(), GetScreenHeightInDP());
}
bool NativeAndroid::IsTablet() {
    return SmallerSideDp() > TabletMinSideDp;
}
bool NativeAndroid::IsPhone() {
    // Exactly 600 dp is a phone; keep this the opposite of the test in IsTablet.
    return SmallerSideDp() <= TabletMinSideDp;
}

int NativeAndroid::GetDeviceOsVersion() {
    return NativeClass().CallStatic<int>("GetDeviceOsVersion");
}
int NativeAndroid::GetWindowFlags() {
    return NativeClass().CallStatic<int>("GetWindowFlags");
}

void NativeAndroid::RemovePreferenceData(std::string_view prefs, std::string_view key) {
    NativeClass().CallStatic("RemovePreferenceData", prefs, key);
}
bool NativeAndroid::HasPreferenceSavedDataForKey(std::string_view prefs, std::string_view key) {
    return NativeClass().CallStatic<bool>("HasPreferenceSavedDataForKey", prefs, key);
}
int NativeAndroid::GetPreferenceInt(std::string_view prefs, std::string_view key) {
    return NativeClass().CallStatic<int>("GetPreferenceInt", prefs, key);
}
bool NativeAndroid::GetPreferenceBool(std::string_view prefs, std::string_view key) {
    return NativeClass().CallStatic<bool>("GetPreferenceBool", prefs, key);
}
std::string NativeAndroid::GetPreferenceString(std::string_view prefs, std::string_view key) {
    // An empty result can mean a missing or an empty value; HasPreferenceSavedDataForKey is the
    // call to ask first when that matters.
    return NativeClass()
        .CallStatic<std::optional<std::string>>("GetPreferenceString", prefs, key)
        .value_or("");
}

}  // namespace Tarrow
