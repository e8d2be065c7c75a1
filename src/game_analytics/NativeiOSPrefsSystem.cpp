/*
 * Forwards each preference call to the native iOS bridge and keeps no copy of its own, so nothing
 * here needs refreshing after a removal.
 */
#include "game_analytics/NativeiOSPrefsSystem.h"

#include "Tarrow/Native/NativeIos.h"

namespace Hearts {

using Tarrow::NativeIos;

// Ask this before a number or bool read: those results carry a value either way, so they cannot
// show that a key is absent.
bool NativeiOSPrefsSystem::HasKey(std::string_view key) {
    return NativeIos::HasPreferenceSavedDataForKey(key);
}
void NativeiOSPrefsSystem::RemoveKey(std::string_view key) {
    NativeIos::RemovePreferenceData(key);
}
// The bridge's number and bool reads always carry a value.
std::optional<double> NativeiOSPrefsSystem::GetPreferenceDouble(std::string_view key) {
    return NativeIos::GetPreferenceDouble(key);
}
std::optional<int> NativeiOSPrefsSystem::GetPreferenceInt(std::string_view key) {
    return NativeIos::GetPreferenceInt(key);
}
std::optional<bool> NativeiOSPrefsSystem::GetPreferenceBool(std::string_view key) {
    return NativeIos::GetPreferenceBool(key);
}
std::optional<std::string> NativeiOSPrefsSystem::GetPreferenceString(std::string_view key) {
    return NativeIos::GetPreferenceString(key);
}
std::optional<std::vector<std::string>> NativeiOSPrefsSystem::GetDispatchedCustomEvents() {
    return NativeIos::GetDispatchedCustomEvents();
}

}  // namespace Hearts
