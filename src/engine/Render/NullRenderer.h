#pragma once
// The back end for logic only: draws nothing. It keeps the commands of the frame being drawn and of the
// last finished frame, which is how tests check draw order and geometry without pixels.

#include <vector>

#include "engine/Render/DrawCommand.h"
#include "engine/Render/Renderer.h"

namespace Engine {

class NullRenderer final : public Renderer {
public:
    NullRenderer(int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) override;
    void BeginFrame(Color clear) override;
    void DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners, Color tint,
                  const std::optional<RectF>& clip = std::nullopt) override;
    void FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip = std::nullopt) override;
    void EndFrame() override;

    // The commands of the last frame that ended.
    const std::vector<DrawCommand>& LastFrame() const { return lastFrame_; }

private:
    int width_;
    int height_;
    bool inFrame_ = false;
    std::vector<DrawCommand> current_;
    std::vector<DrawCommand> lastFrame_;
};

}  // namespace Engine
