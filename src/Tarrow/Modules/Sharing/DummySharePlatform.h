#pragma once
// Platforms without sharing: a direct share succeeds at once, the chooser is only logged.

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Sharing/ISharePlatform.h"

namespace Tarrow::Modules::Sharing {

class DummySharePlatform final : public ISharePlatform {
public:
    void Share(SharingApp, const std::string&, const ShareImage&, std::function<void(bool)> onShareCallback) override {
        if (onShareCallback) onShareCallback(true);
    }
    void ShowChooser(const std::string&, const std::string&, const std::string&, const ShareImage&,
                     const std::vector<std::string>&) override {
        Debug::Log("Show chooser");
    }
};

}  // namespace Tarrow::Modules::Sharing
