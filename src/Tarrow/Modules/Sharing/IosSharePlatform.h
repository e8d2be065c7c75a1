#pragma once
// iOS: direct shares through the native sharing objects of WhatsApp and Messenger, the chooser through
// the iOS helper. The iOS parts below do nothing in this build.

#include "Tarrow/Modules/Sharing/ISharePlatform.h"

namespace Tarrow::Modules::Sharing {

class IosSharePlatform final : public ISharePlatform {
public:
    void Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
               std::function<void(bool)> onShareCallback) override;
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const ShareImage& imageToShare, const std::vector<std::string>& priorityArray) override;
};

}  // namespace Tarrow::Modules::Sharing
