#pragma once
// The iOS side, which this build does not have: its sharing objects exist (but Facebook's) and do
// nothing; messages report no result and Messenger's images and Instagram's videos are not implemented.

#include <memory>

#include "Tarrow/Modules/NativeSharing/Interfaces/INativeSharing.h"

namespace Tarrow::Modules::NativeSharing {

class NativeSharingIos final : public Interfaces::INativeSharing {
public:
    NativeSharingIos();
    ~NativeSharingIos() override;

    Interfaces::IFacebookSharing* Facebook() override { return nullptr; }
    Interfaces::IMultimediaSharing* Twitter() override;
    Interfaces::IWhatsAppSharing* WhatsApp() override;
    Interfaces::IInstagramSharing* Instagram() override;
    Interfaces::IMultimediaSharing* Messenger() override;

private:
    std::unique_ptr<Interfaces::IMultimediaSharing> _twitter;
    std::unique_ptr<Interfaces::IWhatsAppSharing> _whatsApp;
    std::unique_ptr<Interfaces::IInstagramSharing> _instagram;
    std::unique_ptr<Interfaces::IMultimediaSharing> _messenger;
};

}  // namespace Tarrow::Modules::NativeSharing
