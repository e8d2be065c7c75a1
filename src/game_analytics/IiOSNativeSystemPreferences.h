#pragma once
// The former native iOS app's preference store, read by the importers of its data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hearts {

class IiOSNativeSystemPreferences {
public:
    virtual ~IiOSNativeSystemPreferences() = default;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void RemoveKey(std::string_view key) = 0;
    virtual std::optional<double> GetPreferenceDouble(std::string_view key) = 0;
    virtual std::optional<int> GetPreferenceInt(std::string_view key) = 0;
    virtual std::optional<bool> GetPreferenceBool(std::string_view key) = 0;
    virtual std::optional<std::string> GetPreferenceString(std::string_view key) = 0;
    virtual std::optional<std::vector<std::string>> GetDispatchedCustomEvents() = 0;
};

}  // namespace Hearts
