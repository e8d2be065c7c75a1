#pragma once
// One sharing object per app; a platform without one leaves it absent (null).

#include "Tarrow/Modules/NativeSharing/Interfaces/IFacebookSharing.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/IInstagramSharing.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/IMultimediaSharing.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/IWhatsAppSharing.h"

namespace Tarrow::Modules::NativeSharing::Interfaces {

class INativeSharing {
public:
    virtual ~INativeSharing() = default;
    virtual IFacebookSharing* Facebook() = 0;
    virtual IMultimediaSharing* Twitter() = 0;
    virtual IWhatsAppSharing* WhatsApp() = 0;
    virtual IInstagramSharing* Instagram() = 0;
    virtual IMultimediaSharing* Messenger() = 0;
};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
