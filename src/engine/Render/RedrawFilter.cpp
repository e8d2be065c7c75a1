/*
 * Records a frame as commands and compares it with the last one sent on, replaying it to the
 * target if anything differs. BeginFrame resets the recording, the draws append to it, and
 * EndFrame decides. The frame sent on is kept as the reference, along with shared ownership of its
 * textures.
 */
#include "engine/Render/RedrawFilter.h"

#include <utility>

namespace Engine {

void RedrawFilter::Resize(int width, int height) {
    target_.Resize(width, height);
    invalid_ = true;
}

bool RedrawFilter::MustPass() {
    // Asking the target clears its flag, so the answer is stored in invalid_ for EndFrame to find.
    if (target_.TakePictureLost()) invalid_ = true;
    return invalid_ || !shown_;
}

void RedrawFilter::BeginFrame(Color clear) {
    inFrame_ = true;
    ++begun_;
    current_.clear = clear;
    current_.commands.clear();
    current_.comparable = true;
}

void RedrawFilter::DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners,
                            Color tint, const std::optional<RectF>& clip) {
    if (!inFrame_) return;
    Command command{&texture, texture.weak_from_this().lock(), source, corners, tint, clip};
    // One such texture makes the whole frame count as changed, since an equal address would not
    // prove an equal texture.
    if (!command.hold) current_.comparable = false;
    current_.commands.push_back(std::move(command));
}

void RedrawFilter::FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip) {
    if (!inFrame_) return;
    current_.commands.push_back(Command{nullptr, nullptr, rect, {}, color, clip});
}

void RedrawFilter::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    // Reading the flag clears it, so it is read every frame.
    const bool lost = target_.TakePictureLost();
    const bool same = !invalid_ && !lost && shown_ && current_.comparable &&
                      shown_->clear == current_.clear && shown_->commands == current_.commands;
    lastPassed_ = !same;
    if (same) return;
    Pass(current_);
    invalid_ = false;
    ++passed_;
    if (!shown_) shown_ = Frame{};
    // The older frame lands in current_, where its textures stay held until the next BeginFrame
    // clears the commands.
    std::swap(*shown_, current_);
}

void RedrawFilter::Pass(const Frame& frame) {
    target_.BeginFrame(frame.clear);
    for (const Command& command : frame.commands) {
        if (command.texture)
            target_.DrawQuad(*command.texture, command.source, command.corners, command.color, command.clip);
        else
            target_.FillRect(command.source, command.color, command.clip);
    }
    target_.EndFrame();
}

}  // namespace Engine
