#pragma once
// What Instagram takes: images with a message, and videos.

#include "Tarrow/Modules/NativeSharing/Interfaces/IImageWithMessageSharing.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/IVideoSharing.h"

namespace Tarrow::Modules::NativeSharing::Interfaces {

class IInstagramSharing : public IImageWithMessageSharing, public IVideoSharing {};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
