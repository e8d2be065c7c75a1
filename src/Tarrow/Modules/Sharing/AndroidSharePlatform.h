#pragma once
// Shares through the platform's native share facility: Messenger gets the text only, WhatsApp the text
// with the picture as "Image.png"; the chooser gets title, subject, text and picture and reports nothing.

#include "Tarrow/Modules/Sharing/ISharePlatform.h"

namespace Tarrow::Modules::Sharing {

class AndroidSharePlatform final : public ISharePlatform {
public:
    static constexpr const char* MessengerPackage = "com.facebook.orca";
    static constexpr const char* WhatsAppPackage = "com.whatsapp";
    static constexpr const char* ImageFileName = "Image.png";

    void Share(SharingApp sharingApp, const std::string& textToShare, const ShareImage& imageToShare,
               std::function<void(bool)> onShareCallback) override;
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const ShareImage& imageToShare, const std::vector<std::string>& priorityArray) override;

    // The picture written to the cache folder; empty when there is none or it could not be written.
    static std::string WriteImage(const ShareImage& image);
};

}  // namespace Tarrow::Modules::Sharing
