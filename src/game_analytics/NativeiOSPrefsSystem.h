#pragma once
// The old store through the native iOS bridge. This is the Android build: every call fails as not
// implemented, and the factory never makes one here.

#include "game_analytics/IiOSNativeSystemPreferences.h"

namespace Hearts {

class NativeiOSPrefsSystem : public IiOSNativeSystemPreferences {
public:
    bool HasKey(std::string_view key) override;
    void RemoveKey(std::string_view key) override;
    std::optional<double> GetPreferenceDouble(std::string_view key) override;
    std::optional<int> GetPreferenceInt(std::string_view key) override;
    std::optional<bool> GetPreferenceBool(std::string_view key) override;
    std::optional<std::string> GetPreferenceString(std::string_view key) override;
    std::optional<std::vector<std::string>> GetDispatchedCustomEvents() override;
};

}  // namespace Hearts
