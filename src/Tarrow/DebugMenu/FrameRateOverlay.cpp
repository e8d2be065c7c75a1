/*
 * Counts frames and unscaled time, and rewrites the label once a sample is full.
 */
#include "Tarrow/DebugMenu/FrameRateOverlay.h"

#include <cmath>
#include <string>

#include "engine/World.h"

namespace Tarrow::DebugMenu {

void FrameRateOverlay::Update() {
    elapsed_ += GetWorld().GetTime().UnscaledDeltaTime();
    ++frames_;
    if (elapsed_ < SampleSeconds) return;
    // Divided by the real length of the sample, not by SampleSeconds: 31 frames in 0.52 s give
    // 59.6, shown as "60 FPS".
    framesPerSecond_ = frames_ / elapsed_;
    elapsed_ = 0;
    frames_ = 0;
    if (auto* label = Label.Get()) label->SetText(std::to_string(std::lround(framesPerSecond_)) + " FPS");
}

}  // namespace Tarrow::DebugMenu
