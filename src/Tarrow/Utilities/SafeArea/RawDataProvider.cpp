#include "Tarrow/Utilities/SafeArea/RawDataProvider.h"

#include <exception>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "platform/Files.h"
#include "platform/JsonText.h"

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

RawDataProvider::RawDataProvider(const std::string& dataFolder) {
    const auto text = Platform::Files::ReadText(Platform::Files::Join(dataFolder, NotchesFilePath));
    if (!text || text->empty()) return;
    try {
        const auto json = Platform::JsonText::Parse(*text);
        RawNotchData data;
        data.Top = json.value("Top", 0.0f);
        data.Right = json.value("Right", 0.0f);
        data.Bottom = json.value("Bottom", 0.0f);
        data.Left = json.value("Left", 0.0f);
        data_ = data;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Unreadable ") + NotchesFilePath + ": " + error.what());
    }
}

bool RawDataProvider::IsPortrait() {
    return DeviceScreen::Height() > DeviceScreen::Width();
}

float RawDataProvider::TopNotchHeight() const {
    if (!data_) return 0;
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
