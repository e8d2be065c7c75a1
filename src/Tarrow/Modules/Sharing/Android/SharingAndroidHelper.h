#pragma once
// The library's Java chooser helper: the class handle is taken on first use and kept. Offered for games;
// the share platforms go through the native share facility instead.

#include <cstdint>
#include <string>
#include <vector>

namespace Tarrow::Sharing::Android {

class SharingAndroidHelper {
public:
    static constexpr const char* JavaClassName = "com.tarrow.SharingAndroidHelper";

    static void OpenChooser(const std::string& title, const std::string& message, const std::string& subject,
                            const std::vector<std::uint8_t>& imageBytes, const std::vector<std::string>& priorityArray);
};

}  // namespace Tarrow::Sharing::Android
