#pragma once

#include "Tarrow/Configuration/GuidProperty.h"

namespace Tarrow {

// A texture asset by GUID; at run time there is no texture behind it.
struct GuidPropertyTexture : GuidProperty {};

}  // namespace Tarrow
