/*
 * Answers null for each app instead of throwing, so callers must test the pointer before they
 * share. Once installed it still fills the slot, which keeps "no sharing here" distinct from
 * "module not initialized".
 */
#pragma once
// Platforms without direct sharing: every app's sharing object is absent.

#include "Tarrow/Modules/NativeSharing/Interfaces/INativeSharing.h"

namespace Tarrow::Modules::NativeSharing {

class NativeSharingDummy : public Interfaces::INativeSharing {
public:
    Interfaces::IFacebookSharing* Facebook() override { return nullptr; }
    Interfaces::IMultimediaSharing* Twitter() override { return nullptr; }
    Interfaces::IWhatsAppSharing* WhatsApp() override { return nullptr; }
    Interfaces::IInstagramSharing* Instagram() override { return nullptr; }
    Interfaces::IMultimediaSharing* Messenger() override { return nullptr; }
};

}  // namespace Tarrow::Modules::NativeSharing
