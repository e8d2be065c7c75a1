#pragma once
// A frames-per-second label: the frames of each half second of unscaled time over its length.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Text.h"

namespace Tarrow::DebugMenu {

class FrameRateOverlay : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.FrameRateOverlay")

public:
    static constexpr double SampleSeconds = 0.5;
    Engine::Handle<Engine::Ui::Text> Label;

    double FramesPerSecond() const { return framesPerSecond_; }

protected:
    void Update() override;

private:
    double elapsed_ = 0;
    int frames_ = 0;
    double framesPerSecond_ = 0;
};

}  // namespace Tarrow::DebugMenu
