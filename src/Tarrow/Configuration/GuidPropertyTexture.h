#pragma once

#include <memory>

#include "Tarrow/Configuration/GuidProperty.h"

namespace Engine {
class Texture;
}

namespace Tarrow {

// A texture asset by GUID; at run time there is no texture behind it.
struct GuidPropertyTexture : GuidProperty {
    std::shared_ptr<const Engine::Texture> GetTexture() const { return nullptr; }
};

}  // namespace Tarrow
