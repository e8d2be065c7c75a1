#pragma once

#include <string>

#include "Tarrow/Configuration/GuidPropertyTexture.h"

namespace Tarrow {

// A notification icon and the id under which notifications name it.
struct NotificationTextures : GuidPropertyTexture {
    std::string Id;
};

}  // namespace Tarrow
