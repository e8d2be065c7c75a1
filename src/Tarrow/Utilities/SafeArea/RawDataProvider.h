#pragma once
// Insets from "notches.json" in the data folder (portrait insets, turned for landscape). A development
// aid: the factory does not choose it.

#include <optional>
#include <string>

#include "Tarrow/Utilities/SafeArea/INotchProvider.h"
#include "Tarrow/Utilities/SafeArea/RawNotchData.h"

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

class RawDataProvider final : public INotchProvider {
public:
    static constexpr const char* NotchesFilePath = "notches.json";

    // Reads the file once; a missing, empty or malformed file leaves it without data (the last logged).
    explicit RawDataProvider(const std::string& dataFolder);

    bool IsInitialized() const { return data_.has_value(); }
    static bool IsPortrait();

    // 0 without data.
    float TopNotchHeight() const override;
    float BottomNotchHeight() const override;
    float LeftNotchWidth() const override;
    float RightNotchWidth() const override;

private:
    std::optional<RawNotchData> data_;
};

}  // namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders
