#pragma once
// Stands between a frame's drawing and a back end, and passes a frame on only when it differs from the
// last one passed: an unchanged screen (a table waiting for the player's card, a consent screen being
// read) then costs the walk over the scene, not the rasterizing and presenting. Anything that moves, fades
// or changes its picture changes the frame's draws, so animations draw every frame. A frame goes on
// whatever it holds after Invalidate, a resize, or when the back end lost its shown picture (a window
// uncovered or resized).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Render/Renderer.h"

namespace Engine {

class RedrawFilter final : public Renderer {
public:
    // `target` must outlive the filter.
    explicit RedrawFilter(Renderer& target) : target_(target) {}

    int Width() const override { return target_.Width(); }
    int Height() const override { return target_.Height(); }
    void Resize(int width, int height) override;

    void BeginFrame(Color clear) override;
    void DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners, Color tint,
                  const std::optional<RectF>& clip = std::nullopt) override;
    void FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip = std::nullopt) override;
    void EndFrame() override;
    void PollEvents(InputSink& sink) override { target_.PollEvents(sink); }
    bool HasPendingEvents() override { return target_.HasPendingEvents(); }
    bool TakePictureLost() override { return target_.TakePictureLost(); }
    void SetTextInput(bool on) override { target_.SetTextInput(on); }

    // The next frame goes on to the back end even when it repeats the last one.
    void Invalidate() { invalid_ = true; }
    // Whether the next frame goes on whatever it holds: invalidated, resized, nothing shown yet, or the back
    // end lost its picture. A caller that knows its frame would repeat the last one draws none unless so.
    bool MustPass();
    // Frames begun (each a walk over the scene), frames the back end drew, and whether it drew the last
    // one that ended.
    int64_t FramesBegun() const { return begun_; }
    int64_t FramesPassed() const { return passed_; }
    bool LastFramePassed() const { return lastPassed_; }

private:
    struct Command {
        const Texture* texture = nullptr;  // none: a filled rectangle
        // Holds the texture while the frame is kept, so a new texture cannot take its address and pass
        // for it; none for a texture not held by a shared_ptr.
        std::shared_ptr<const Texture> hold;
        RectF source;
        QuadCorners corners{};
        Color color;
        std::optional<RectF> clip;

        friend bool operator==(const Command& a, const Command& b) {
            return a.texture == b.texture && a.source == b.source && a.corners == b.corners &&
                   a.color == b.color && a.clip == b.clip;
        }
    };
    struct Frame {
        Color clear;
        std::vector<Command> commands;
        bool comparable = true;  // false: a texture without a shared_ptr, whose sameness cannot be told
    };

    void Pass(const Frame& frame);

    Renderer& target_;
    Frame current_;
    std::optional<Frame> shown_;
    bool inFrame_ = false;
    bool invalid_ = true;
    bool lastPassed_ = false;
    int64_t begun_ = 0;
    int64_t passed_ = 0;
};

}  // namespace Engine
