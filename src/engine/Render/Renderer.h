#pragma once
// What everything on screen is drawn through: the world's sprites and the UI canvas alike. Three back ends
// implement it: WindowRenderer (an SDL window), OffscreenRenderer (our software rasterizer into memory, no
// display; saves PNG screenshots) and NullRenderer (draws nothing, keeps the last frame's commands for
// tests).
//
// Coordinates are pixels of the target, which is the device screen (not the window: the window shows it
// scaled to fit), origin at the top-left corner, y downwards. A frame is BeginFrame, any number of draws in
// back-to-front order, EndFrame. Draws outside a frame are ignored.
//
//   DrawQuad  a region of a texture mapped onto four arbitrary corners (a tilted card is a trapezoid or a
//             narrowed rectangle, not an axis-aligned one), multiplied by a tint; optional clip rectangle.
//   FillRect  an axis-aligned rectangle of one colour (alpha blended); optional clip rectangle.
//
// The world pass (World/WorldRenderer) draws first; the UI canvas draws after it in the same frame. All of
// it links as the `engine_render` library; RendererFactory makes a back end from the device profile.

#include <array>
#include <optional>

#include "engine/Math/Vector2.h"
#include "engine/Render/Color.h"
#include "engine/Render/RectF.h"
#include "engine/Render/Texture.h"

namespace Engine {

class InputSink;

// The corners of a quad in target pixels, in the order of the source region's top-left, top-right,
// bottom-right and bottom-left corners.
using QuadCorners = std::array<Vector2, 4>;

class Renderer {
public:
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer() = default;

    // The target's size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The device screen changed size (a turned or different device profile).
    virtual void Resize(int width, int height) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // `source` is in the texture's pixels (top-left origin). The texture must be held by a shared_ptr.
    virtual void DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners, Color tint,
                          const std::optional<RectF>& clip = std::nullopt) = 0;
    virtual void FillRect(const RectF& rect, Color color,
                          const std::optional<RectF>& clip = std::nullopt) = 0;
    virtual void EndFrame() = 0;

    // Hands window events (pointer, back key, close, resize) to `sink`; nothing for a back end without a
    // window.
    virtual void PollEvents(InputSink& /*sink*/) {}
    // Whether PollEvents has anything to hand on, so that a caller can skip finding a sink for nothing.
    virtual bool HasPendingEvents() { return false; }
    // True once after the shown picture was lost and must be drawn again though nothing changed (a
    // window uncovered, resized or restored); never for a back end that keeps its picture.
    virtual bool TakePictureLost() { return false; }
    // Typed text is reported (an input method may show) only while on; nothing without a window.
    virtual void SetTextInput(bool /*on*/) {}

protected:
    Renderer() = default;
};

}  // namespace Engine
