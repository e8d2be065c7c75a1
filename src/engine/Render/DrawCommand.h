#pragma once
// One draw call as the none back end keeps it, so tests can read what a frame drew and in which order.

#include <optional>

#include "engine/Render/Renderer.h"

namespace Engine {

struct DrawCommand {
    enum class Kind { Quad, Rect };

    Kind kind = Kind::Quad;
    const Texture* texture = nullptr;  // quads only; compare, do not keep
    RectF source;                      // quads: texture region; rects: the rectangle
    QuadCorners corners{};             // quads only
    Color color;
    std::optional<RectF> clip;
};

}  // namespace Engine
