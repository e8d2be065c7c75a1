#pragma once
// Platforms without other apps (the desktop outside the Android build): nothing is installed, launched
// or opened.

#include "Tarrow/Modules/DeviceApps/IDeviceApps.h"

namespace Tarrow::Modules::DeviceApps {

class DummyDeviceApps final : public IDeviceApps {
public:
    bool IsInstalled(const std::string&) override { return false; }
    bool IsExternalAppInstalled(const std::string&) const { return false; }
    void OpenInNativeStore(const std::string&) override {}
    bool Run(const std::string&) override { return false; }
    bool IsFacebookMessengerInstalled() override { return false; }
    bool IsWhatsappInstalled() override { return false; }
};

}  // namespace Tarrow::Modules::DeviceApps
