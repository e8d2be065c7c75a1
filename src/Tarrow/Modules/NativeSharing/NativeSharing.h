#pragma once
// Direct sharing to one app as the game asks for it: each property is the same one of the
// implementation start-up put in the slot (an empty slot raises ModuleNotInitializedException).

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/INativeSharing.h"

namespace Tarrow::Modules::NativeSharing {

class NativeSharing : public ServiceLocator<Interfaces::INativeSharing> {
public:
    NativeSharing() = delete;

    static Interfaces::IFacebookSharing* Facebook() { return Filled().Facebook(); }
    static Interfaces::IMultimediaSharing* Twitter() { return Filled().Twitter(); }
    static Interfaces::IWhatsAppSharing* WhatsApp() { return Filled().WhatsApp(); }
    static Interfaces::IInstagramSharing* Instagram() { return Filled().Instagram(); }
    static Interfaces::IMultimediaSharing* Messenger() { return Filled().Messenger(); }

private:
    static Interfaces::INativeSharing& Filled();
};

}  // namespace Tarrow::Modules::NativeSharing
