#pragma once
// Pretends two of the maker's games are installed, for tools and tests; the factory never picks it.

#include <array>
#include <string_view>

#include "Tarrow/Modules/DeviceApps/IDeviceApps.h"

namespace Tarrow::Modules::DeviceApps {

class EditorDeviceApps final : public IDeviceApps {
public:
    static constexpr std::array<std::string_view, 2> InstalledIds = {"com.quorvin.spades", "com.quorvin.solitaire"};

    bool IsInstalled(const std::string& appId) override;
    bool IsExternalAppInstalled(const std::string&) const { return false; }
    void OpenInNativeStore(const std::string& appId) override;
    bool Run(const std::string& appId) override;
    bool IsFacebookMessengerInstalled() override { return false; }
    bool IsWhatsappInstalled() override { return false; }
};

}  // namespace Tarrow::Modules::DeviceApps
