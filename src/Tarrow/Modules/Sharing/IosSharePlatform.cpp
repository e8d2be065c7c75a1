/*
 * Direct shares go as text to the sharing object of WhatsApp or Messenger, while the chooser
 * request goes to the iOS helper. The picture is dropped on the direct path and passed along on
 * the chooser path.
 */
#include "Tarrow/Modules/Sharing/IosSharePlatform.h"

#include "Tarrow/Modules/NativeSharing/NativeSharing.h"
#include "Tarrow/Modules/Sharing/Ios/SharingIosHelper.h"

namespace Tarrow::Modules::Sharing {

void IosSharePlatform::Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage&,
                             std::function<void(bool)> onShareCallback) {
    NativeSharing::Interfaces::IMessageSharing* target = nullptr;
    if (sharingApp == SharingApp::whatsapp)
        target = NativeSharing::NativeSharing::WhatsApp();
    else if (sharingApp == SharingApp::facebook)
        target = NativeSharing::NativeSharing::Messenger();
    if (!target) return;
    // Builds a callback without arguments whose result is fixed in advance: report(true) calls
    // onShareCallback(true), report(false) calls it with false. ShareMessage takes three such
    // callbacks, and only the first stands for success.
    auto report = [onShareCallback](bool shared) {
        return [onShareCallback, shared] {
            if (onShareCallback) onShareCallback(shared);
        };
    };
    target->ShareMessage(textToShare, report(true), report(false), report(false));
}

void IosSharePlatform::ShowChooser(const std::string&, const std::string& message, const std::string&,
                                   const ShareImage& imageToShare, const std::vector<std::string>&) {
    // The null callback means that a later OnShared has nothing to run, in keeping with a chooser
    // that reports no result.
    Tarrow::Sharing::Ios::SharingIosHelper::ShowChooser(message, imageToShare, nullptr);
}

}  // namespace Tarrow::Modules::Sharing
