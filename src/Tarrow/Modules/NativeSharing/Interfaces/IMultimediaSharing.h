#pragma once
// Messages and images, with or without a message.

#include "Tarrow/Modules/NativeSharing/Interfaces/IImageSharing.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/IImageWithMessageSharing.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/IMessageSharing.h"

namespace Tarrow::Modules::NativeSharing::Interfaces {

// Combines three single-purpose interfaces. Both image bases declare a ShareImage, and without the
// using lines a call through this type would be ambiguous, even though the parameter counts
// differ.
class IMultimediaSharing : public IMessageSharing, public IImageSharing, public IImageWithMessageSharing {
public:
    using IImageSharing::ShareImage;
    using IImageWithMessageSharing::ShareImage;
};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
