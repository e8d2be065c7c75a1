#pragma once
// The stand-in controls' pictures, painted in code: a white disc with an arrow cut out of it.
#include <memory>

#include "engine/Render/Texture.h"

namespace Hearts {

class MarkerArt {
public:
    static constexpr int Pixels = 128;
    // The arrow points right, or left when `pointLeft`.
    static std::shared_ptr<Engine::Texture> ArrowDisc(bool pointLeft);
};

}  // namespace Hearts
