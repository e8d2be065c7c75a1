#pragma once
// What WhatsApp takes: messages and images.

#include "Tarrow/Modules/NativeSharing/Interfaces/IImageSharing.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/IMessageSharing.h"

namespace Tarrow::Modules::NativeSharing::Interfaces {

class IWhatsAppSharing : public IMessageSharing, public IImageSharing {};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
