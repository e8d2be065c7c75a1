#pragma once
// Direct sharing through the maker's Java sharing plug-in. Each app's sharing object is made on its
// first read and kept. Message shares report nothing back; Facebook reports through a listener whose
// answers are handed to the main thread before the caller's action runs.

#include <memory>

#include "Tarrow/Modules/NativeSharing/Interfaces/INativeSharing.h"

namespace Tarrow::Modules::NativeSharing {

class NativeSharingAndroid final : public Interfaces::INativeSharing {
public:
    class FacebookSharingImpl;
    class TwitterSharingImpl;
    class MessengerSharingImpl;
    class WhatsAppSharingImpl;
    class InstagramSharingImpl;

    NativeSharingAndroid();
    ~NativeSharingAndroid() override;

    Interfaces::IFacebookSharing* Facebook() override;
    Interfaces::IMultimediaSharing* Twitter() override;
    Interfaces::IWhatsAppSharing* WhatsApp() override;
    Interfaces::IInstagramSharing* Instagram() override;
    Interfaces::IMultimediaSharing* Messenger() override;

private:
    std::unique_ptr<FacebookSharingImpl> _facebook;
    std::unique_ptr<TwitterSharingImpl> _twitter;
    std::unique_ptr<WhatsAppSharingImpl> _whatsApp;
    std::unique_ptr<InstagramSharingImpl> _instagram;
    std::unique_ptr<MessengerSharingImpl> _messenger;
};

}  // namespace Tarrow::Modules::NativeSharing
