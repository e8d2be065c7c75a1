/*
 * Loads four insets from a JSON file once, at construction, and answers from them according to the
 * screen's current orientation. Without usable data each inset is 0.
 */
#include "Tarrow/Utilities/SafeArea/RawDataProvider.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "platform/Files.h"
#include "platform/JsonText.h"

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

namespace {

// A number past float's range would become an infinite inset.
float Inset(const nlohmann::ordered_json& json, const char* name) {
    // A missing name counts as 0; a value that is not a number throws.
    const double value = json.value(name, 0.0);
    // The negated comparison also rejects NaN, for which every ordered comparison is false.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        throw std::out_of_range(std::string(name) + " is outside the range of an inset");
    return static_cast<float>(value);
}

}  // namespace

RawDataProvider::RawDataProvider(const std::string& dataFolder) {
    const auto text = Platform::Files::ReadText(Platform::Files::Join(dataFolder, NotchesFilePath));
    if (!text || text->empty()) return;
    try {
        const auto json = Platform::JsonText::Parse(*text);
        // Filled locally first, so a failure halfway leaves no partial data behind.
        RawNotchData data;
        data.Top = Inset(json, "Top");
        data.Right = Inset(json, "Right");
        data.Bottom = Inset(json, "Bottom");
        data.Left = Inset(json, "Left");
        data_ = data;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Unreadable ") + NotchesFilePath + ": " + error.what());
    }
}

bool RawDataProvider::IsPortrait() {
    // A square screen counts as landscape.
    return DeviceScreen::Height() > DeviceScreen::Width();
}

float RawDataProvider::TopNotchHeight() const {
    if (!data_) return 0;
    // The stored sides describe the portrait device, and landscape reads them as turned clockwise:
    // left becomes top, top becomes right. A stored Top of 90 is then the right inset.
    return IsPortrait() ? data_->Top : data_->Left;
}

float RawDataProvider::BottomNotchHeight() const {
    if (!data_) return 0;
    return IsPortrait() ? data_->Bottom : data_->Right;
}

float RawDataProvider::LeftNotchWidth() const {
    if (!data_) return 0;
    return IsPortrait() ? data_->Left : data_->Bottom;
}

float RawDataProvider::RightNotchWidth() const {
    if (!data_) return 0;
    return IsPortrait() ? data_->Right : data_->Top;
}

}  // namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders
