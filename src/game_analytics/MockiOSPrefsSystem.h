#pragma once
// A sample old store for trying the import by hand; nothing in the app makes one. Its dispatched-event
// list is a fixed sample, not its record's list.

#include <map>
#include <string>
#include <vector>

#include "game_analytics/IiOSNativeSystemPreferences.h"

namespace Hearts {

class MockiOSPrefsSystem : public IiOSNativeSystemPreferences {
public:
    static constexpr std::string_view CustomEventsKey = "QVCEsDE";

    struct Data {
        std::vector<std::string> CustomEventsValues{};
        std::map<std::string, int, std::less<>> Integers{};
        std::map<std::string, std::string, std::less<>> Strings{};
        std::map<std::string, bool, std::less<>> Booleans{};
        std::map<std::string, double, std::less<>> Doubles{};
    };

    // The 35 names the sample store reports as already sent.
    static const std::vector<std::string>& SampleEventNames();

    MockiOSPrefsSystem();
    void InjectData(Data data) { data_ = std::move(data); }

    bool HasKey(std::string_view key) override;
    void RemoveKey(std::string_view key) override;
    std::optional<double> GetPreferenceDouble(std::string_view key) override;
    std::optional<int> GetPreferenceInt(std::string_view key) override;
    std::optional<bool> GetPreferenceBool(std::string_view key) override;
    std::optional<std::string> GetPreferenceString(std::string_view key) override;
    std::optional<std::vector<std::string>> GetDispatchedCustomEvents() override;

private:
    Data data_;
};

}  // namespace Hearts
