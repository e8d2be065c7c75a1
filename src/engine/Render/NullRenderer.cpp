/*
 * Records draws between BeginFrame and EndFrame as commands and publishes the list when the frame
 * ends, so a reader sees the previous finished frame while a new one is being built.
 */
#include "engine/Render/NullRenderer.h"

#include <algorithm>

namespace Engine {

NullRenderer::NullRenderer(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void NullRenderer::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void NullRenderer::BeginFrame(Color /*clear*/) {
    inFrame_ = true;
    current_.clear();
}

void NullRenderer::DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners,
                            Color tint, const std::optional<RectF>& clip) {
    if (!inFrame_) return;
    current_.push_back({DrawCommand::Kind::Quad, &texture, source, corners, tint, clip});
}

void NullRenderer::FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip) {
    if (!inFrame_) return;
    current_.push_back({DrawCommand::Kind::Rect, nullptr, rect, {}, color, clip});
}

void NullRenderer::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    // Swapping lets the two lists trade their storage; the clear then drops the older frame's
    // commands.
    lastFrame_.swap(current_);
    current_.clear();
}

}  // namespace Engine
